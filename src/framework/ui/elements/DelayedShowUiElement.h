#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/ui/screens/IScreenComponent.h"

namespace throng {

class CanvasGroup;

/// Fades in some real seconds after its screen shows, and cannot be pressed until then.
class DelayedShowUiElement : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;

    void Show() override;
    void Hide() override { StopTweeners(); }

    // Each starts from the opposite state, and replaces a fade that is under way.
    void ShowElement() { ShowElement(_delayToShowButton, _durationToShowButton); }
    void ShowElement(float delay, float duration) { ChangeVisibility(true, delay, duration); }
    void HideElement(float delay, float duration) { ChangeVisibility(false, delay, duration); }
    void StopTweeners() const { _showTweener.Kill(); }

    float DelayToShowButton() const { return _delayToShowButton; }
    void SetDelayToShowButton(float seconds) { _delayToShowButton = seconds; }
    float DurationToShowButton() const { return _durationToShowButton; }
    void SetDurationToShowButton(float seconds) { _durationToShowButton = seconds; }

private:
    void ChangeVisibility(bool isVisible, float delay, float duration);

    bool _isAutomaticControl = true;
    float _delayToShowButton = 0;
    float _durationToShowButton = 0;
    Ref<CanvasGroup> _canvasGroup;
    Tween _showTweener;
};

}  // namespace throng
