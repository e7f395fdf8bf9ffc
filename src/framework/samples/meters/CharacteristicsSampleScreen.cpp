/*
 * Previews a piece of gear on the player's stats and puts it on at a second button. Create hooks
 * up the buttons, and Initialize gives the screen the stats manager and previews the selected
 * piece again. Select moves the mark and sets the preview, and Equip turns the selected piece into
 * the worn one.
 */
#include "framework/samples/meters/CharacteristicsSampleScreen.h"

#include "engine/canvas/widgets/Button.h"
#include "framework/retention/characteristics/PlayerCharacteristicsUi.h"

namespace throng {

namespace {

// One object that serves both the base screen and the parts that look for the stats manager.
struct StatsShowInfo : ScreenBaseShowInfo, IPlayerCharacteristicsScreenShowInfo {};

}  // namespace

void CharacteristicsSampleScreen::Gear::Describe(Fields& fields) {
    fields("button", Button);
    fields("selectedMark", SelectedMark);
    fields("wornMark", WornMark);
    fields("parts", Parts);
}

void CharacteristicsSampleScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("gear", _gear);
    fields("equipButton", _equipButton);
}

void CharacteristicsSampleScreen::Create() {
    ScreenBase::Create();
    // The index is captured by value, since the loop variable is gone by the time of a tap.
    for (std::size_t index = 0; index < _gear.size(); ++index)
        _gear[index].Button->OnClick += Bind(this, [this, index] { Select(index); });
    _equipButton->OnClick += Bind(this, &CharacteristicsSampleScreen::Equip);
}

void CharacteristicsSampleScreen::Initialize(const ShowInfoPtr&) {
    const auto info = std::make_shared<StatsShowInfo>();
    info->PlayerCharacteristicsManager = PlayerCharacteristicsManager::Instance();
    ScreenBase::Initialize(info);
    Select(_selected);
}

void CharacteristicsSampleScreen::Select(std::size_t index) {
    // The old mark goes off before the new one comes on, so choosing the same piece again leaves
    // it marked. The checked at() throws if there is no gear.
    _gear.at(_selected).SelectedMark->SetActive(false);
    _selected = index;
    _gear[_selected].SelectedMark->SetActive(true);
    PlayerCharacteristicsManager::Instance().AddListTemporary(_gear[_selected].Parts);
}

void CharacteristicsSampleScreen::Equip() {
    PlayerCharacteristicsManager& stats = PlayerCharacteristicsManager::Instance();
    // The preview is dropped first, so that it does not stay on beside the worn parts.
    stats.CleanTemporary(true);
    stats.SetPartCharacteristics(_gear[_selected].Parts);
    for (std::size_t index = 0; index < _gear.size(); ++index)
        _gear[index].WornMark->SetActive(index == _selected);
}

}  // namespace throng
