/*
 * Mirrors a fever meter on screen: the meter's events drive the fill and the groups, and a click
 * on the button goes back to the meter. The display does not change on the click itself but on the
 * OnActivated that follows. CreateSetup comes before Initialize, as it decides whether the active
 * group is animated, and Dispose detaches from the meter again.
 */
#include "framework/retention/fever/FeverModeUiElement.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "framework/retention/fever/FeverModeInfo.h"
#include "framework/ui/animation/DynamicUiElement.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"

namespace throng {

void FeverModeUiElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("progressImage", _progressImage);
    fields("activateSwitchable", _activateSwitchable);
    fields("readyActivateSwitchable", _readyActivateSwitchable);
    fields("emptySwitchable", _emptySwitchable);
    fields("activateDynamic", _activateDynamic);
    fields("activateHideDynamic", _activateHideDynamic);
    fields("activateButton", _activateButton);
    fields("activationImpl", _activationImpl);
    // The methods below call it without a null test; an element that should show no time uses
    // FeverModeActivationUiNone.
    fields.Require(_activationImpl != nullptr, "activationImpl must not be null", "activationImpl");
}

void FeverModeUiElement::CreateSetup() {
    // Half a pair counts as none, and the active group is then switched on and off without
    // animation.
    _hasActivationDynamic = _activateDynamic && _activateHideDynamic;
    if (_hasActivationDynamic) {
        _activateDynamic->Setup();
        _activateHideDynamic->Setup();
    }
}

void FeverModeUiElement::Initialize(FeverModeInfo& info) {
    // Detaches from an earlier meter and from the button, or a repeated Initialize would handle
    // each event and click twice.
    Dispose();
    _info = info;
    info.OnProgressUpdated += Bind(this, &FeverModeUiElement::ShowProgress);
    info.OnReadyToActivate += Bind(this, &FeverModeUiElement::ShowReady);
    info.OnActivated += Bind(this, &FeverModeUiElement::ShowActivated);
    info.OnFinished += Bind(this, &FeverModeUiElement::ShowFinished);
    info.OnActivationCountEmptied += Bind(this, &FeverModeUiElement::ShowEmptied);
    if (_activateButton)
        _activateButton->OnClick += Bind(this, &FeverModeUiElement::TryActivate);

    // A full or running meter raises nothing until it changes, so its state is read here.
    _isShownReady = false;
    // Forces the group off to match the flag, because ShowReady switches only on a difference. If
    // the meter is full, ShowProgress turns it on again below.
    _readyActivateSwitchable->SwitchActivity(false);
    _activateSwitchable->SwitchActivity(false);
    // The count drops when a fever starts, so during the last fever it is already 0. The timer
    // test holds the group back until that fever ends, when OnActivationCountEmptied shows it.
    _emptySwitchable->SwitchActivity(!info.CanActivate() && !info.ActivationTimer());
    ShowProgress();
    if (info.ActivationTimer())
        ShowActivated();
}

void FeverModeUiElement::Dispose() {
    _activationImpl->Dispose();
    if (_activateButton)
        _activateButton->OnClick.RemoveOwner(*this);
    const Ref<FeverModeInfo> info = std::exchange(_info, nullptr);
    if (!info)
        return;
    for (Event<>* event : {&info->OnProgressUpdated, &info->OnReadyToActivate, &info->OnActivated, &info->OnFinished,
                           &info->OnActivationCountEmptied})
        event->RemoveOwner(*this);
}

void FeverModeUiElement::ShowProgress() {
    _progressImage->SetFillAmount(_info->RelativeValue());
    ShowReady();
}

void FeverModeUiElement::ShowReady() {
    const bool isReady = _info->AllowActivation();
    // This runs at every progress update, so the switchable is called only when readiness changes,
    // not in each frame in which the meter drains.
    if (std::exchange(_isShownReady, isReady) != isReady)
        _readyActivateSwitchable->SwitchActivity(isReady);
}

void FeverModeUiElement::ShowActivated() {
    // Each activation makes a new timer and raises OnActivated after starting it, so the timer
    // exists here and has to be handed over afresh.
    _activationImpl->Initialize(*_info->ActivationTimer());
    ShowReady();
    _activateSwitchable->SwitchActivity(true);
    if (_hasActivationDynamic) {
        // A hide animation left from the previous fever would otherwise end by switching the group
        // off during this one.
        _activateHideDynamic->StopAnimating(false);
        _activateDynamic->StartAnimation(AnimationTargetValueType::Start, AnimationTargetValueType::Target);
    }
}

void FeverModeUiElement::ShowFinished() {
    _activationImpl->Dispose();
    ShowReady();
    // With an animation the group has to stay on until the hiding is over, so switching it off is
    // left to the callback.
    const Action<> switchOff = Bind(this, [this] { _activateSwitchable->SwitchActivity(false); });
    if (_hasActivationDynamic) {
        _activateHideDynamic->StartAnimation(AnimationTargetValueType::Start, AnimationTargetValueType::Target,
                                             switchOff);
    } else {
        switchOff();
    }
}

void FeverModeUiElement::ShowEmptied() {
    _emptySwitchable->SwitchActivity(true);
}

void FeverModeUiElement::TryActivate() {
    // Activate tests nothing itself, so a click counts only if the meter is full, an activation is
    // left and no fever runs.
    if (_info && _info->AllowActivation() && _info->CanActivate() && !_info->IsActive())
        _info->Activate();
}

void FeverModeScreenUiElement::Initialize(const ShowInfoPtr& data) {
    const auto info = std::dynamic_pointer_cast<IFeverModeScreenInfo>(data);
    // Options of another type, or without a meter, leave the element as it was.
    if (info && info->FeverModeInfo)
        Initialize(*info->FeverModeInfo);
}

}  // namespace throng
