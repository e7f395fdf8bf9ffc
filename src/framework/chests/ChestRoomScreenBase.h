#pragma once

#include "framework/ui/screens/PopupBase.h"

#include <string>
#include <vector>

namespace throng {

class ChestRoomElementBase;
class DelayedShowUiElement;
class Image;
class KeysRow;
class RewardSO;
class Text;

/// The chest room's popup. Showing it spends the player's keys.
class ChestRoomScreenBase : public PopupBase {
public:
    /// One-shot: the player leaves the room.
    Event<> OnComplete;

    void Describe(Fields& fields) override;
    void Create() override;
    void Show() override;
    void InvokeHideCallback() override;

private:
    void ShowBestReward();
    void RefreshKeys(bool shouldRecreate);
    void OnElementPushed(ChestRoomElementBase& element);
    void OnSlotOpened(Ref<RewardSO> reward);
    void OfferVideo();
    void OnSlotsAdded();
    void OfferToLeave();
    void Complete();

    Ref<Image> _bestRewardImage;
    bool _shouldSetNativeSizeOfBestImage = false;
    Ref<Text> _bestRewardText;
    GameObjectsSwitcher _hasBestRewardSwitcher;
    Ref<Button> _rewardedKeysButton;
    Ref<Button> _noThanksButton;
    Ref<Button> _continueButton;
    Ref<DelayedShowUiElement> _noThanksShowUiElement;
    std::vector<Ref<ChestRoomElementBase>> _chestRoomElements;  ///< By default, all below the screen.
    GameObjectsSwitcher _hasRewardContinueElementsSwitcher;     ///< On while a video is offered.
    GameObjectsSwitcher _noRewardContinueElementsSwitcher;      ///< On when nothing is left but to leave.
    GameObjectsSwitcher _canSpendKeysSwitcher;
    Ref<Text> _addKeysText;
    std::string _addKeysTextFormat = "+{0}";
    Ref<KeysRow> _keys;
    bool _shouldHideAfterComplete = true;

    Ref<ChestRoomElementBase> _lastPushedElement;
};

}  // namespace throng
