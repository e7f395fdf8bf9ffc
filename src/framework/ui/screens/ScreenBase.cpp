/*
 * Takes a screen through creation, show and hide, together with its parts, control elements and
 * dependency screens. Create must come first, since it fills in the canvas and raycaster and
 * collects the parts; Initialize stores the data that decides whether Show animates. Show and
 * HideScreen tell the parts and then go through SwitchScreenActivity, which picks the sequence,
 * the animators or no animation. A hide stays pending in _isHiding until InvokeHideCallback ends
 * it and turns the canvas off.
 */
#include "framework/ui/screens/ScreenBase.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/data/Fields.h"
#include "framework/core/text/StringUtils.h"
#include "framework/effects/animation/AnimatorUtills.h"
#include "framework/input/ButtonPointerListener.h"
#include "framework/ui/OwnComponent.h"
#include "framework/ui/animation/DynamicUiElementsSequence.h"
#include "framework/ui/controls/ScreenControlElementBase.h"

#include <algorithm>

namespace throng {

namespace {

constexpr const char* ShowTrigger = "Show";
constexpr const char* HideTrigger = "Hide";

/// Also drops whoever subscribes during the raise.
void RaiseOnce(Event<>& event) {
    event.RaiseAndClear();
    event.Clear();
}

}  // namespace

void ScreenBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("screenCanvas", _screenCanvas);
    fields("raycaster", _raycaster);
    fields("shouldTurnOffRaycasterBeforeAnimating", _shouldTurnOffRaycasterBeforeAnimating);
    fields("animators", _animators);
    fields("showHideAnimation", _showHideAnimation);
    fields("showObjectsSwitcher", _showObjectsSwitcher);
    fields("showObjectsSwitcherWithScreenComponents", _showObjectsSwitcherWithScreenComponents);
    fields("shouldAlwaysHideWithoutAnimation", _shouldAlwaysHideWithoutAnimation);
    fields("shouldControlIncativeComponents", _shouldControlIncativeComponents);
    fields("controlElements", _controlElements);
    fields("dependencyScreens", _dependencyScreens);
    fields("pointerListeners", _pointerListeners);
}

void ScreenBase::Create() {
    // The canvas has to be found before SwitchVisibility uses it.
    FillInDefaults();
    SwitchVisibility(false);

    CollectComponents();
    for (const Ref<ScreenBase>& screen : _dependencyScreens)
        screen->Create();
    _showHideAnimation.Create(GetComponent<DynamicUiElementsSequence>());
    ForEachComponent([](IScreenComponent& part) { part.Create(); });
}

void ScreenBase::Initialize(const ShowInfoPtr& data) {
    _showData = data;
    for (const Ref<ScreenBase>& screen : _dependencyScreens)
        screen->Initialize(data);
    ForEachComponent([&](IScreenComponent& part) { part.Initialize(data); });
}

void ScreenBase::Show() {
    if (IsActive())
        return;
    _wasShowed = true;
    for (const Ref<ScreenBase>& screen : _dependencyScreens) {
        // A dependency that is still hiding counts as active, so its Show would return without
        // doing anything.
        screen->FinishPendingHide();
        screen->Show();
    }
    ForEachComponent([](IScreenComponent& part) { part.Show(); });
    // This has to precede SwitchScreenActivity, because HasUsableAnimators is false while the list
    // of behaviours is empty.
    CollectAnimatorBehaviours();

    SwitchVisibility(true);
    _showObjectsSwitcherWithScreenComponents.SwitchActivity(true);
    SwitchScreenActivity(true, IsShowAnimated());
    ShowControlElements();
    RaiseOnce(OnShown);
}

void ScreenBase::HideScreen(const OptionalHideInfo& data) {
    if (!IsActive())
        return;
    _hideData = data;
    // Set before anyone is told, so that a part or handler that calls InvokeHideCallback really
    // ends this hide.
    _isHiding = true;

    for (const Ref<ScreenBase>& screen : _dependencyScreens)
        screen->HideScreen(data);
    ForEachComponent([](IScreenComponent& part) { part.Hide(); });
    HideControlElements();
    for (const Ref<ButtonPointerListener>& listener : _pointerListeners) {
        if (listener)
            listener->ForcePointerUp();
    }

    RaiseOnce(OnStartHide);
    Hide();
    // A handler may have ended this hide already, and even shown the screen again.
    if (_isHiding)
        SwitchScreenActivity(false, data && data->ShouldHideWithAnimation && !_shouldAlwaysHideWithoutAnimation);
}

void ScreenBase::InvokeHideCallback() {
    SwitchInput(false);
    _isShowPlaying = false;
    _showHideAnimation.Close();
    StopWaitingForAnimators();
    // Several animators may report their exit for the same hide, and the exchange lets just the
    // first call through. The steps above it run even when no hide is pending.
    if (!std::exchange(_isHiding, false))
        return;

    // Manual control holds for one hide and has to be asked for again.
    _manualControlHideCallback = false;
    SwitchVisibility(false);
    _showObjectsSwitcherWithScreenComponents.SwitchActivity(false);
    // Raised last, when the canvas is off and _isHiding is false, so a handler can show the screen
    // again at once.
    RaiseOnce(OnHide);
}

void ScreenBase::FinishPendingHide() {
    if (_isHiding)
        InvokeHideCallback();
}

bool ScreenBase::IsActive() const {
    return _screenCanvas && _screenCanvas->IsEnabled();
}

const std::string& ScreenBase::SnakeCaseScreenName() const {
    if (_snakeCaseScreenName.empty())
        _snakeCaseScreenName = StringUtils::ToSnakeCase(ScreenName());
    return _snakeCaseScreenName;
}

int ScreenBase::ActiveAnimatorsCount() const {
    return static_cast<int>(std::ranges::count_if(
        _animators, [](const Ref<Animator>& animator) { return animator->IsActiveAndEnabled(); }));
}

void ScreenBase::SwitchVisibility(bool isActive) {
    _screenCanvas->SetEnabled(isActive);
    _showObjectsSwitcher.SwitchActivity(isActive);
}

void ScreenBase::SwitchActivityCompletely(bool isActive) {
    SwitchScreenActivity(isActive, false);
    // Needed for switching off as well: with no hide pending, InvokeHideCallback returns before it
    // reaches the canvas.
    SwitchVisibility(isActive);
}

void ScreenBase::SwitchInput(bool isActive) {
    _raycaster->SetEnabled(isActive);
}

void ScreenBase::ShowControlElements() {
    for (const Ref<ScreenControlElementBase>& element : _controlElements) {
        if (element->CanShow())
            element->TryShow();
        else
            element->ForceSwitchAvailability(false);
    }
}

void ScreenBase::HideControlElements() {
    for (const Ref<ScreenControlElementBase>& element : _controlElements)
        element->Hide();
}

void ScreenBase::FillInDefaults() {
    _screenCanvas = OrOwnAdded(_screenCanvas, *this);
    // The raycaster is looked for on the canvas, so the canvas has to be settled first.
    _raycaster = OrOwnAdded(_raycaster, *_screenCanvas);
    if (_controlElements.empty())
        _controlElements = Object().GetComponentsInChildren<ScreenControlElementBase>(Inactive::Include);
    if (_pointerListeners.empty())
        _pointerListeners = Object().GetComponentsInChildren<ButtonPointerListener>(Inactive::Include);
}

void ScreenBase::CollectComponents() {
    const Inactive inactive = _shouldControlIncativeComponents ? Inactive::Include : Inactive::Skip;
    _screenComponents.clear();
    for (const Ref<IScreenComponent>& part : Object().GetComponentsInChildren<IScreenComponent>(inactive)) {
        // upper_bound puts a part behind those of equal order, which keeps the order in which they
        // were found. Parts with orders 0, 5 and 0 end up as first 0, second 0, 5.
        const auto place = std::ranges::upper_bound(_screenComponents, part->Order(), {}, &IScreenComponent::Order);
        _screenComponents.insert(place, part);
    }
}

void ScreenBase::ForEachComponent(const std::function<void(IScreenComponent&)>& step) {
    for (const Ref<IScreenComponent>& part : _screenComponents) {
        // The parts are collected once, in Create, and may have been destroyed since.
        if (part)
            step(*part);
    }
}

void ScreenBase::CollectAnimatorBehaviours() {
    _screenAnimatorBehaviours.clear();
    for (const Ref<Animator>& animator : _animators)
        std::ranges::copy(animator->GetBehaviours<StateMachineCustomBehaviour>(),
                          std::back_inserter(_screenAnimatorBehaviours));
}

void ScreenBase::SwitchScreenActivity(bool isActive, bool withAnimation) {
    // When the flag is off, a hiding screen keeps its input during the animation, and
    // InvokeHideCallback turns it off at the end.
    if (isActive || _shouldTurnOffRaycasterBeforeAnimating)
        SwitchInput(isActive);
    if (isActive)
        PlayShow(withAnimation);
    else
        PlayHide(withAnimation);
}

void ScreenBase::PlayShow(bool withAnimation) {
    _isShowPlaying = false;
    if (_showHideAnimation.IsValid()) {
        if (withAnimation) {
            // Set before the sequence starts, so that a sequence that ends at once has its EndShow
            // take effect last.
            _isShowPlaying = true;
            _showHideAnimation.Show(Bind(this, &ScreenBase::EndShow));
        } else {
            _showHideAnimation.ShowAtOnce();
        }
    } else if (withAnimation && HasUsableAnimators()) {
        // _isShowPlaying stays false on this path, so IsShowFinished does not wait for the
        // animators.
        SwapTrigger(HideTrigger, ShowTrigger);
    }
}

void ScreenBase::EndShow() {
    _isShowPlaying = false;
    InvokeShowCallback();
}

void ScreenBase::PlayHide(bool withAnimation) {
    if (withAnimation && _showHideAnimation.IsValid()) {
        _showHideAnimation.Hide(Bind(this, &ScreenBase::InvokeHideCallback));
    } else if (withAnimation && HasUsableAnimators()) {
        // Subscribed before the trigger is set, so that no exit is missed, and with AddUnique
        // because a hide can be started over. The first exit ends the hide, and
        // StopWaitingForAnimators then removes the handler from every behaviour.
        for (const Ref<StateMachineCustomBehaviour>& behaviour : _screenAnimatorBehaviours)
            behaviour->OnStateExitEvent.AddUnique(Bind(this, &ScreenBase::InvokeHideCallback));
        SwapTrigger(ShowTrigger, HideTrigger);
    } else if (!_manualControlHideCallback) {
        InvokeHideCallback();
    }
}

bool ScreenBase::HasUsableAnimators() const {
    return ActiveAnimatorsCount() > 0 && !_screenAnimatorBehaviours.empty();
}

void ScreenBase::SwapTrigger(const char* stale, const char* fresh) {
    for (const Ref<Animator>& animator : _animators) {
        // A trigger left over from the opposite step could otherwise still fire and undo the new
        // one.
        animator->ResetTrigger(stale);
        animator->SetTrigger(fresh);
    }
}

void ScreenBase::StopWaitingForAnimators() {
    for (const Ref<StateMachineCustomBehaviour>& behaviour : _screenAnimatorBehaviours) {
        if (behaviour)
            behaviour->OnStateExitEvent -= Bind(this, &ScreenBase::InvokeHideCallback);
    }
}

}  // namespace throng
