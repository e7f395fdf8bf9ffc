/*
 * Polls the advertisement service and passes changes in its answer to a switcher. Show enables the
 * component and pushes the first state at once, Update then repeats the query, and Hide ends the
 * cycle.
 */
#include "framework/ui/state/AdvertisementAvailableUiController.h"

#include "engine/data/Fields.h"
#include "framework/ui/OwnComponent.h"
#include "framework/ui/UiAdvertisement.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"

namespace throng {

void AdvertisementAvailableUiController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("advertisementAvaialbleSwitcher", _advertisementAvaialbleSwitcher);
}

void AdvertisementAvailableUiController::Show() {
    SetEnabled(true);
    SetIsAdvertisementAvailable(HasAd());
}

void AdvertisementAvailableUiController::Hide() {
    SetEnabled(false);
    // Forgetting the last state makes the next Show push its answer to the switcher, even if it is
    // the same as before.
    _isAdvertisementAvailable.reset();
}

bool AdvertisementAvailableUiController::HasAd() const {
    return UiAdvertisement::Instance().IsVideoReady();
}

void AdvertisementAvailableUiController::SetIsAdvertisementAvailable(bool isAvailable) {
    // An empty optional differs from both true and false, so the first call after Hide gets
    // through. A repeated value, such as true after true, stops here.
    if (std::exchange(_isAdvertisementAvailable, isAvailable) != isAvailable)
        OrOwn(_advertisementAvaialbleSwitcher, *this)->SwitchActivity(isAvailable);
}

}  // namespace throng
