#pragma once

#include "game/screens/ResultScreenBase.h"

namespace throng {

/// Pays a consolation for the distance that was run, and gives the level another try.
class ResultLoseScreen : public ResultScreenBase {
protected:
    Ref<MainCurrencyRewardSO> CurrentReward() const override;
    std::string CoinsText() const override;
};

}  // namespace throng
