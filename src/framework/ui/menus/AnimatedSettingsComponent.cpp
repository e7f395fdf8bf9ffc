/*
 * Opens and closes a settings panel by filling a mask image and scaling toggles between 0 and 1.
 * Each change of the open flag goes through SetIsOpen into SwitchOpening, which stops a running
 * animation and then either starts a new one or sets the end state at once. The routine and its
 * tweens are held in _opening and _tweens, so that StopAnimating can end both.
 */
#include "framework/ui/menus/AnimatedSettingsComponent.h"

#include "engine/canvas/UiTweens.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/data/Fields.h"
#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/MusicAudioSystem.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/ui/buttons/SwitchableUiImage.h"

namespace throng {

namespace {

template <class Channel>
void BindToChannel(SwitchableUiImage& toggle) {
    toggle.Initialize(Unowned([] { Channel::Instance()->SwitchAudioAvailability(); }),
                      [] { return Channel::Instance()->IsAudioEnabled(); });
}

bool AreHapticsOn() {
    return CurrentDevice().GetHaptics().IsEnabled();
}

}  // namespace

void AnimatedSettingsComponent::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("buttonsRoot", _buttonsRoot);
    fields("settingsButtons", _settingsButtons);
    fields("trackButton", _trackButton);
    fields("sfxButton", _sfxButton);
    fields("hapticButton", _hapticButton);
    fields("animatedShowButtons", _animatedShowButtons);
    fields("backgroundMask", _backgroundMask);
    fields("background", _background);
    fields("scalingDuration", _scalingDuration);
    fields("delayBetweenShowButtons", _delayBetweenShowButtons);
    fields("isDefaultOpen", _isDefaultOpen);
    fields("openCurve", _openCurve);
}

void AnimatedSettingsComponent::Create() {
    // The animated flag is still false here, so the default state is applied at once; it is set
    // afterwards so that later switches animate.
    SetIsOpen(_isDefaultOpen);
    _isAnimatedOpeningSwitch = true;
}

void AnimatedSettingsComponent::Initialize(const ShowInfoPtr&) {
    BindToChannel<MusicAudioSystem>(*_trackButton);
    BindToChannel<SfxAudioSystem>(*_sfxButton);
    _hapticButton->Initialize(Unowned([] { CurrentDevice().GetHaptics().SetEnabled(!AreHapticsOn()); }), AreHapticsOn);
    for (const Ref<SwitchableUiImage>& button : _settingsButtons)
        button->Initialize(Bind(this, &AnimatedSettingsComponent::SwitchSettingsAvailability),
                           [self = Ref(this)] { return self->IsOpen(); });
}

void AnimatedSettingsComponent::SetIsOpen(bool isOpen) {
    _isOpen = isOpen;
    SwitchOpening(_isAnimatedOpeningSwitch);
}

void AnimatedSettingsComponent::SwitchOpening(bool isAnimated) {
    // A close leaves a delayed deactivation of the root in _tweens; if it survived, it would
    // switch off a panel that has just been reopened.
    StopAnimating();
    _background->SetRaycastTarget(_isOpen);
    _backgroundMask->SetRaycastTarget(_isOpen);

    // _isOpen holds the new state, while the root still shows the old one. Animating a close of a
    // closed panel would make the buttons flash up at full size.
    const bool isClosedAlready = !_isOpen && !_buttonsRoot->IsActiveSelf();
    if (isAnimated && IsActiveAndEnabled() && !isClosedAlready) {
        _opening = StartRoutine(AnimateOpening());
        return;
    }
    _buttonsRoot->SetActive(_isOpen);
    _backgroundMask->SetFillAmount(_isOpen ? 1 : 0);
    ScaleButtons(_isOpen ? 1 : 0);
}

void AnimatedSettingsComponent::OnDisable() {
    // The routine ends with the object, which would leave some toggles at no size.
    if (!_tweens.empty())
        SwitchOpening(false);
}

Routine AnimatedSettingsComponent::AnimateOpening() {
    const float end = _isOpen ? 1 : 0;
    _buttonsRoot->SetActive(true);
    // The buttons jump to the opposite end first: from 0 when opening, from 1 when closing, even
    // if an earlier animation was cut short halfway.
    ScaleButtons(1 - end);
    Play(Tweens::Fill(_backgroundMask, end, _scalingDuration));
    // Closing has no pauses between buttons, so one scaling duration is enough for all of them to
    // shrink before the root goes off.
    if (!_isOpen)
        Play(Tweens::Delay(_scalingDuration, Bind(this, [this] { _buttonsRoot->SetActive(false); })));

    for (const Ref<SwitchableUiImage>& button : _animatedShowButtons) {
        Play(Tweens::Scale(button->Object(), end, _scalingDuration));
        // With three buttons, a pause of 0.1 and a duration of 0.2, they start at 0, 0.1 and 0.2,
        // and opening takes 0.4 seconds.
        if (_isOpen && !Approximately(_delayBetweenShowButtons, 0))
            co_await WaitRealSeconds{_delayBetweenShowButtons};
    }
}

void AnimatedSettingsComponent::Play(const Tween& tween) {
    _tweens.push_back(tween.SetEase(_openCurve).SetUnscaled());
}

void AnimatedSettingsComponent::StopAnimating() {
    _opening.Stop();
    for (const Tween& tween : std::exchange(_tweens, {}))
        tween.Kill();
}

void AnimatedSettingsComponent::ScaleButtons(float scale) const {
    for (const Ref<SwitchableUiImage>& button : _animatedShowButtons)
        button->Object().SetLocalScale(Vector3(scale));
}

}  // namespace throng
