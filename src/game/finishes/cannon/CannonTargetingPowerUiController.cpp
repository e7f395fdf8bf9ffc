/*
 * Turns the moving fill of the power bar into a shot. Initialize stores the callback from the
 * screen's data, Show and Hide connect and disconnect the button, and a click passes the current
 * fill to the callback.
 */
#include "game/finishes/cannon/CannonTargetingPowerUiController.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "game/finishes/cannon/CannonScreens.h"

namespace throng {

void CannonTargetingPowerUiController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("progressImage", _progressImage);
    fields("barRect", _barRect);
    fields("targetRect", _targetRect);
    fields("shootButton", _shootButton);
}

void CannonTargetingPowerUiController::Initialize(const ShowInfoPtr& data) {
    // Shoot calls this directly, so it must be set before the button is clicked.
    if (const auto info = std::dynamic_pointer_cast<CannonTargetingScreenShowInfo>(data))
        _completeCallback = info->CompleteCallback;
}

void CannonTargetingPowerUiController::Show() {
    _shootButton->OnClick.AddUnique(Bind(this, &CannonTargetingPowerUiController::Shoot));
}

void CannonTargetingPowerUiController::Hide() {
    _shootButton->OnClick.RemoveOwner(*this);
}

float CannonTargetingPowerUiController::Progress() const {
    return _progressImage->FillAmount();
}

void CannonTargetingPowerUiController::LateUpdate() {
    // The pointer keeps its x and follows the fill: 0.25 on a bar 400 high puts it at 100.
    _targetRect->SetAnchoredPosition({_targetRect->AnchoredPosition().x, Progress() * _barRect->Size().y});
}

}  // namespace throng
