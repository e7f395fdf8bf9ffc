#pragma once

#include "framework/economy/prices/SpendSettingsBase.h"

namespace throng {

/// A price that is paid by watching a rewarded video.
class SpendForAdSettings : public SpendSettingsBase {
public:
    void Describe(Fields& fields) override;

    std::string GetText() const override { return _text; }
    void TrySpendValue(Action<bool> callback, float value) override;

protected:
    ISpendImplementation& DefaultImplementation() override;

private:
    std::string _placement = "free_reward_for_ad";
    std::string _text = "Free";
};

}  // namespace throng
