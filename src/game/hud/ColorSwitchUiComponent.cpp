/*
 * Lets a button change the crowd's colour, paid from a stored allowance of free switches or, when
 * that is used up, by watching a video. Create refills the allowance if it is due and saves it,
 * Show loads it again and binds the button, and a free click spends one, saves, switches and
 * refreshes the display. The allowance passes between these steps through Stash under one key, so
 * a change that is not saved is lost at the next Show.
 */
#include "game/hud/ColorSwitchUiComponent.h"

#include "engine/canvas/widgets/Button.h"
#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "framework/ads/AdvertisementManager.h"
#include "framework/save/Stash.h"
#include "framework/startup/GameManager.h"
#include "game/level/LocalStatisticsManager.h"
#include "game/settings/CharacterColorSettings.h"
#include "game/settings/GameSettings.h"

#include <algorithm>

namespace throng {

namespace {

int FreeSwitchesInDay() {
    return GameManager::Instance()->GetConfig<GameSettings>()->FreeColorSwitchesInDay;
}

}  // namespace

void ColorSwitchUiComponent::SwitchColorSaveInfo::Describe(Fields& fields) {
    fields("lockSwitchColorDate", LockSwitchColorDate);
    fields("availableSwitches", AvailableSwitches);
}

void ColorSwitchUiComponent::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("switchColorButton", _switchColorButton);
    fields("freeObjectsSwitcher", _freeObjectsSwitcher);
    fields("shouldChangeColorFree", _shouldChangeColorFree);
}

void ColorSwitchUiComponent::Create() {
    Load();
    const DateTime now = CurrentDevice().LocalNow();
    const std::optional<DateTime> dayStart = _currentSwitchColorSaveInfo.LockSwitchColorDate;
    // The test measures a full 24 hours and not a change of calendar day: a date stored at 20:00
    // allows no refill at 19:00 the next day, but does at 20:00. With no stored date, as on a
    // first run, the allowance is filled at once.
    if (!dayStart || now - *dayStart >= std::chrono::days(1))
        _currentSwitchColorSaveInfo = {now, FreeSwitchesInDay()};
    Save();
}

void ColorSwitchUiComponent::Show() {
    Load();
    // AddUnique keeps a second Show without a Hide from making one click count twice.
    _switchColorButton->OnClick.AddUnique(Bind(this, &ColorSwitchUiComponent::OnSwitchColorClicked));
    RefreshElement();
}

void ColorSwitchUiComponent::Hide() {
    _switchColorButton->OnClick -= Bind(this, &ColorSwitchUiComponent::OnSwitchColorClicked);
}

// The configured flag wins over the count, so with it set a switch is free even at zero.
bool ColorSwitchUiComponent::CanChangeColorFree() const {
    return _shouldChangeColorFree || _currentSwitchColorSaveInfo.AvailableSwitches > 0;
}

void ColorSwitchUiComponent::SwitchColor() {
    LocalStatisticsManager::Instance().SetCharacterColorType(CharacterColorSettings::Current().RandomStorageColor());
}

void ColorSwitchUiComponent::Load() {
    _currentSwitchColorSaveInfo = Stash::Load(ColorSaveKey, SwitchColorSaveInfo());
}

void ColorSwitchUiComponent::Save() const {
    Stash::Save(ColorSaveKey, _currentSwitchColorSaveInfo);
    Stash::SaveCache();
}

void ColorSwitchUiComponent::RefreshElement() {
    _freeObjectsSwitcher.SwitchActivity(CanChangeColorFree());
}

void ColorSwitchUiComponent::OnSwitchColorClicked() {
    if (!CanChangeColorFree()) {
        AdvertisementManager::Instance().ShowVideo(Bind(this, &ColorSwitchUiComponent::OnVideoEnded), VideoPlacement);
        return;
    }
    SwitchColorSaveInfo& day = _currentSwitchColorSaveInfo;
    // Raising the count to at least 1 before subtracting keeps it from going below zero when the
    // flag makes a switch free: 3 becomes 2, and 0 stays 0.
    day.AvailableSwitches = std::max(day.AvailableSwitches, 1) - 1;
    // The 24 hours run from the first switch.
    if (day.AvailableSwitches + 1 == FreeSwitchesInDay())
        day.LockSwitchColorDate = CurrentDevice().LocalNow();
    Save();
    SwitchColor();
    RefreshElement();
}

// A video that was not watched to its reward changes nothing. A watched one switches the colour
// without touching the allowance or its date.
void ColorSwitchUiComponent::OnVideoEnded(bool isWatched) {
    if (isWatched)
        SwitchColor();
}

}  // namespace throng
