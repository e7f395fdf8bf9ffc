/*
 * Runs a chest slot from closed to opened, and pays out its prize. A tap only raises
 * OnButtonDownEvent; whoever handles it supplies the reward through SetRewarded, which picks the
 * sound settings and calls the virtual ApplyRewarded, where a derived slot can delay the reveal.
 * From there Collect sets up the currency display and pays through Pay, directly or by way of the
 * implementation object. The isPaid flag runs through the whole chain, so a prize that was paid
 * earlier is shown without being paid again.
 */
#include "framework/chests/ChestRoomElementBase.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/render/Texture.h"
#include "framework/analytics/AnalyticsKeys.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/chests/ChestRoomElementImplementationBase.h"
#include "framework/chests/ChestRoomManager.h"
#include "framework/economy/rewards/CurrencyRewards.h"
#include "framework/save/MainDataSaver.h"
#include "framework/skins/ISkinReward.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"

#include <algorithm>

namespace throng {

namespace {

void Pay(Ref<RewardSO> reward, int slot) {
    const Ref<ISkinReward> skin = reward.As<ISkinReward>();
    // Set before Collect, so that the skin already carries its chest-room origin when it is
    // collected.
    if (skin)
        skin->SetUnlockType(AnalyticsKeys::Skins::UnlockSkinTypes::ChestRoom);
    reward->Collect();
    if (skin && ChestRoomManager::Instance().GetChestRoomSettings().ShouldUseNewSkin)
        skin->Use();
    // The prize and the opening that it used are saved in one pass, at once.
    MainDataSaver::Instance().SaveChanged();
    // Comes after the save, so the manager hears of the prize once saving has been called for.
    ChestRoomManager::Instance().OnPrizePaid(slot);
}

std::string AmountText(Ref<RewardSO> reward) {
    const auto coins = reward.As<MainCurrencyRewardSO>();
    return coins ? coins->ToString() : reward->GetText();
}

}  // namespace

void RewardTypeInfo::Describe(Fields& fields) {
    fields("rewardType", RewardType);
    fields("openSound", OpenSound);
}

void ChestRoomElementBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("button", _button);
    fields("text", _text);
    fields("images", _images);
    fields("openedElementsSwitcher", _openedElementsSwitcher);
    fields("currencyRewardSwitcher", _currencyRewardSwitcher);
    fields("implementation", _implementation);
    fields("openedSwitcherElement", _openedSwitcherElement);
    fields("currencySwitcherElement", _currencySwitcherElement);
    fields("rewardTypeInfos", _rewardTypeInfos);
    fields("openSound", _openSound);
}

void ChestRoomElementBase::Create() {
    _button->OnClick += Bind(this, [this] { OnButtonDownEvent.Raise(*this); });
}

void ChestRoomElementBase::SetRewarded(Ref<RewardSO> reward, bool isPaid) {
    // Disabled here as well as in SwitchOpened, because a derived slot may put off ApplyRewarded
    // and a second tap must not get in meanwhile.
    _button->SetInteractable(false);
    // A null reward has no type to search for, so it takes the end iterator, just like a type that
    // is not listed.
    const auto info = reward ? std::ranges::find(_rewardTypeInfos, reward->RewardType(), &RewardTypeInfo::RewardType)
                             : _rewardTypeInfos.end();
    // An unlisted type, a null reward or a prize already paid gets a blank RewardTypeInfo, so the
    // end iterator is not dereferenced.
    ApplyRewarded(reward, info != _rewardTypeInfos.end() && !isPaid ? *info : RewardTypeInfo(), isPaid);
    if (!isPaid)
        SfxAudioSystem::Instance()->Play(_openSound);
}

void ChestRoomElementBase::SetClosed() {
    SwitchOpened(false);
    _currencyRewardSwitcher.SwitchActivity(false);
    if (_currencySwitcherElement)
        _currencySwitcherElement->SwitchActivity(true);
    ShowSprite(ChestRoomManager::Instance().GetChestRoomSettings().ClosedElementSprite);
}

void ChestRoomElementBase::ApplyRewarded(Ref<RewardSO> reward, const RewardTypeInfo& info, bool isPaid) {
    SwitchOpened(true);
    // A null reward still opens the slot, but nothing is collected and the images are turned off.
    if (reward)
        Collect(reward, isPaid);
    ShowSprite(reward ? reward->GetSprite() : nullptr);
    SfxAudioSystem::Instance()->Play(info.OpenSound);
}

void ChestRoomElementBase::SwitchOpened(bool isOpened) {
    _button->SetInteractable(!isOpened);
    _openedElementsSwitcher.SwitchActivity(isOpened);
    if (_openedSwitcherElement)
        _openedSwitcherElement->SwitchActivity(isOpened);
}

void ChestRoomElementBase::ShowSprite(Ref<Sprite> sprite) {
    for (const Ref<Image>& image : _images) {
        image->SetSprite(sprite);
        // Without a sprite the image is disabled; a later call with one enables it again.
        image->SetEnabled(bool(sprite));
    }
}

void ChestRoomElementBase::Collect(Ref<RewardSO> reward, bool isPaid) {
    const bool isCurrency = reward->RewardType() == RewardTypes::CurrencyMain;
    if (isCurrency)
        _text->SetText(AmountText(reward));
    _currencyRewardSwitcher.SwitchActivity(isCurrency);
    if (_currencySwitcherElement)
        _currencySwitcherElement->SwitchActivity(isCurrency);

    // Everything above only restores the look of the slot; going on would pay the same prize
    // twice.
    if (isPaid)
        return;
    // Bound to the reward, so that it is paid whatever becomes of this slot.
    const Action<> pay = Bind(reward, [reward, slot = _index] { Pay(reward, slot); });
    // An implementation is handed the payment as an action instead of having it run here; without
    // one the prize is paid at once.
    if (_implementation)
        _implementation->CollectReward(isCurrency, reward, pay);
    else
        pay();
}

}  // namespace throng
