/*
 * Links the flier's fuel gauge to the bar while the screen is shown. Initialize takes the gauge
 * from the screen's data, Show subscribes to it and Hide lets go, so Initialize has to come before
 * Show.
 */
#include "game/finishes/cannon/CannonFlighterFuelUiController.h"

#include "engine/canvas/graphics/Image.h"
#include "game/finishes/cannon/CannonFlighterCharacter.h"
#include "game/finishes/cannon/CannonFlighterFuelController.h"
#include "game/finishes/cannon/CannonScreens.h"

namespace throng {

void CannonFlighterFuelUiController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("fuelProggressImage", _fuelProggressImage);
}

void CannonFlighterFuelUiController::Initialize(const ShowInfoPtr& data) {
    const auto info = std::dynamic_pointer_cast<CannonFlighterScreenShowInfo>(data);
    // Data of another type, or without a flier, leaves the gauge as it was.
    if (info && info->Character)
        _fuel = info->Character->GetCannonFlighterFuelController();
}

void CannonFlighterFuelUiController::Show() {
    if (!_fuel)
        return;
    _fuel->OnFuelLevelChanged.AddUnique(Bind(this, &CannonFlighterFuelUiController::ShowLevel));
    // The event tells only of later changes, so the present level is drawn at once.
    ShowLevel(_fuel->CurrentFuelLevel());
}

void CannonFlighterFuelUiController::Hide() {
    if (_fuel)
        _fuel->OnFuelLevelChanged.RemoveOwner(*this);
}

void CannonFlighterFuelUiController::ShowLevel(float level) {
    _fuelProggressImage->SetFillAmount(level);
}

}  // namespace throng
