#pragma once

#include "framework/ui/controls/ScreenControlElementBase.h"

namespace throng {

class Animator;

/// A control element that comes and goes by the animator triggers "Show" and "Hide". Its delays are in real seconds.
class AnimatedScreenControlElement : public ScreenControlElementBase {
public:
    void Describe(Fields& fields) override;

    void TryShow() override;
    void Show() override;
    void Hide() override;

protected:
    /// Runs when the show delay is over, just before the element becomes visible.
    virtual void FinishShow();

private:
    void PlayHide();
    void Schedule(float seconds, Action<> step);

    float _showDelay = 0;
    float _additionalShowDelay = 0;  ///< Stands in for the awaited elements when none of them had to be waited for.
    float _hideStartDelay = 0;
    float _hideDuration = 0;
    Ref<Animator> _animator;
    RoutineHandle _pendingStep;
};

}  // namespace throng
