/*
 * Plays a random unlock as a highlight hopping among the locked buttons. UnlockRandom gathers
 * those buttons and starts the Search routine, which draws all hops in advance, collects the prize
 * at once and only then plays the animation. The UI is blocked meanwhile, and either the end of
 * the routine or StopUnlock unblocks it.
 */
#include "framework/shop/sections/HorizontalShopSection.h"

#include "engine/data/CountField.h"
#include "engine/scene/Random.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/device/Feedback.h"
#include "framework/shop/buttons/ShopButtonBase.h"
#include "framework/skins/ISkinReward.h"
#include "framework/ui/screens/ScreensManager.h"

#include <algorithm>

namespace throng {

void SearchRandomButtonInfo::Describe(Fields& fields) {
    DescribeCount(fields, "searchesCount", SearchesCount);
    fields("timeBetweenSwitch", TimeBetweenSwitch);
    fields("increaseTimeDelta", IncreaseTimeDelta);
}

void HorizontalShopSection::Describe(Fields& fields) {
    ShopSection::Describe(fields);
    fields("searchRandomButtonInfo", _searchRandomButtonInfo);
    fields("findRandomImpact", _findRandomImpact);
    fields("findRandomSound", _findRandomSound);
}

void HorizontalShopSection::Hide() {
    ShopSection::Hide();
    StopUnlock();
}

void HorizontalShopSection::SwitchSectionActivity(bool isActive) {
    ShopSection::SwitchSectionActivity(isActive);
    // Runs for both values of isActive, so selecting the page again also cuts a running search
    // short.
    StopUnlock();
}

void HorizontalShopSection::UnlockRandom(const std::string& unlockType) {
    Buttons locked = LockedButtons();
    if (locked.empty())
        return;
    _search.Stop();
    _search = StartRoutine(Search(std::move(locked), unlockType));
}

void HorizontalShopSection::StopUnlock() {
    ScreensManager::Instance()->UnBlockUi();
    _search.Stop();
}

// Filters a copy, so the section's own list stays whole. Any state other than Locked counts as
// opened, including the skin in use.
HorizontalShopSection::Buttons HorizontalShopSection::ButtonsThatAre(bool isLocked) const {
    Buttons buttons = CreatedButtons();
    std::erase_if(buttons, [isLocked](const Ref<ShopButtonBase>& button) {
        return (button->Skin()->CurrentSkinState() == SkinState::Locked) != isLocked;
    });
    return buttons;
}

HorizontalShopSection::Buttons HorizontalShopSection::DrawHops(const Buttons& locked) const {
    Buttons hops;
    // A count of zero or less still gives one hop, so the result is never empty and its last entry
    // can serve as the prize.
    for (int hop = 0; hop < std::max(_searchRandomButtonInfo.SearchesCount, 1); ++hop) {
        Buttons choices = locked;
        // Between two skins, never repeating would make the prize follow from the first hop.
        if (!hops.empty() && locked.size() > 2)
            std::erase(choices, hops.back());
        hops.push_back(choices[Random().Range(0, static_cast<int>(choices.size()))]);
    }
    return hops;
}

Routine HorizontalShopSection::Search(Buttons locked, std::string unlockType) {
    ScreensManager::Instance()->BlockUi();
    // A single locked skin needs no search: hops stays empty and that button is the prize.
    const Buttons hops = locked.size() > 1 ? DrawHops(locked) : Buttons();
    const Ref<ShopButtonBase> prize = hops.empty() ? locked.front() : hops.back();
    // It has been paid for, so it is owned even if the search is cut short.
    CollectButton(*prize, unlockType);

    // The wait grows after each hop: with 0.1, a delta of 0.05 and three hops, the waits are 0.1,
    // 0.15 and 0.2 seconds.
    float wait = _searchRandomButtonInfo.TimeBetweenSwitch;
    for (const Ref<ShopButtonBase>& button : hops) {
        PlayFeedback(_findRandomImpact, _findRandomSound);
        button->PlayFindAnimation();
        co_await WaitRealSeconds{wait};
        wait += _searchRandomButtonInfo.IncreaseTimeDelta;
    }
    ScreensManager::Instance()->UnBlockUi();
    FinishUnlock(*prize, unlockType);
}

}  // namespace throng
