#pragma once

#include "framework/ui/buttons/ButtonBase.h"

#include <string>

namespace throng {

class MainCurrencyRewardSO;
class SwitchableUiElementBase;
class TextUniversal;

/// Pays coins for a rewarded video.
class ButtonGetAdMoney : public ButtonBase {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void Click() override;
    void Refresh();

private:
    void OnVideoEnded(bool isRewarded);

    Ref<MainCurrencyRewardSO> _adReward;
    Ref<TextUniversal> _adMoneyText;
    std::string _adPlacement = "get_money";
    Ref<SwitchableUiElementBase> _switchable;  ///< On while online and under the limit.
    int _availableCollectsCount = -1;          ///< For each show of the screen; 0 or less is no limit.

    int _leftCollectsCount = 0;
};

}  // namespace throng
