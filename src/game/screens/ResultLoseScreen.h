#pragma once

#include "game/screens/ResultScreenBase.h"

namespace throng {

/// Pays a consolation for the distance that was run, and gives the level another try.
class ResultLoseScreen : public ResultScreenBase {
protected:
    Ref<MainCurrencyRewardSO> CurrentReward() const override;
    std::string CoinsText() const override;
    /// The level just lost, which need not be the one that the saved counters point at (the debug menu's choice).
    CommonCreateLevelInfo NextLevelRequest() const override;
};

}  // namespace throng
