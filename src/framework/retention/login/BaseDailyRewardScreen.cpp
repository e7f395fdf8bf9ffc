/*
 * Builds one card for each day of the stack in the show options, and on a claim pays and closes.
 * Initialize makes the cards, while Show and Hide attach and detach the button. The popup does not
 * say which day it claims: DailyRewardManager pays the next one by its own index.
 */
#include "framework/retention/login/BaseDailyRewardScreen.h"

#include "engine/canvas/widgets/Button.h"
#include "engine/data/Fields.h"
#include "engine/scene/Objects.h"
#include "framework/retention/login/DailyRewardManager.h"
#include "framework/retention/login/DailyRewardScreenElement.h"

namespace throng {

namespace {

// With current at 2, positions 0 and 1 are received, 2 can be claimed and 3 onwards are still to
// come.
DailyRewardStates StateAt(int position, int current) {
    if (position < current)
        return DailyRewardStates::Received;
    return position == current ? DailyRewardStates::CurrentReceive : DailyRewardStates::NotReceived;
}

}  // namespace

void BaseDailyRewardScreen::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields("elementTemplate", _elementTemplate);
    fields("rewardElementsRoot", _rewardElementsRoot);
    fields("claimButton", _claimButton);
}

void BaseDailyRewardScreen::Initialize(const ShowInfoPtr& data) {
    PopupBase::Initialize(data);
    const auto info = std::dynamic_pointer_cast<DailyRewardScreenInfo>(data);
    if (!info)
        return;
    // Cards of an earlier showing go first, or the new ones would be added beside them under the
    // same root.
    for (const Ref<DailyRewardScreenElement>& element : std::exchange(_elements, {}))
        DestroyImmediate(element->Object());

    const DailyRewardsStack& days = info->dailyRewardsStack;
    for (int position = 0; const DailyRewardInfoStruct& day : days.stack) {
        _elements.push_back(Instantiate(_elementTemplate, _rewardElementsRoot));
        // The state goes by the position within the stack, the card's number by the day in the
        // whole list. In stacks of 9, day index 10 is at position 1.
        _elements.back()->Initialize(day.reward, day.dayIndex, StateAt(position++, days.currentRewardIndexInStack));
    }
}

void BaseDailyRewardScreen::Show() {
    PopupBase::Show();
    // AddUnique keeps a repeated Show from making one click claim twice.
    _claimButton->OnClick.AddUnique(Bind(this, &BaseDailyRewardScreen::Claim));
}

void BaseDailyRewardScreen::Hide() {
    PopupBase::Hide();
    _claimButton->OnClick -= Bind(this, &BaseDailyRewardScreen::Claim);
}

void BaseDailyRewardScreen::Claim() {
    DailyRewardManager::Instance().RewardClaimed();
    ClosePopup();
}

}  // namespace throng
