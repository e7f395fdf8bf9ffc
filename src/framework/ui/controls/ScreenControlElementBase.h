#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <vector>

namespace throng {

class CanvasGroup;

/// A part of a screen that appears after the screen does, and after the elements that it waits for.
class ScreenControlElementBase : public Component {
public:
    /// One-shot.
    Event<ScreenControlElementBase&> OnShown;

    void Describe(Fields& fields) override;

    /// Whether it may show at all.
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive) { _isActive = isActive; }
    bool IsShowed() const { return _isShowed; }
    bool CanShow() const { return Object().IsActiveSelf() && _isActive; }
    /// Whether OnShown may be raised now.
    virtual bool CanShown() const { return true; }

    /// Starts invisible, and shows when nothing is left to wait for.
    virtual void TryShow();
    virtual void Show();
    virtual void Hide();
    /// Visible and interactive, or neither.
    void ForceSwitchAvailability(bool isActive);

protected:
    virtual void TryInvokeShowEvent();
    virtual void TryFinishStartShow();
    /// Whether it has elements to wait for but, this time, had to wait for none of them.
    bool IsSkipWaitElements() const { return _isSkipWaitElements; }

private:
    void OnAwaitedShown();
    void StopWaiting();

    Ref<CanvasGroup> _canvasGroup;
    std::vector<Ref<ScreenControlElementBase>> _waitElements;
    int _waitTargetCount = 0;
    bool _isActive = true;
    bool _isShowed = false;
    bool _isSkipWaitElements = false;
};

}  // namespace throng
