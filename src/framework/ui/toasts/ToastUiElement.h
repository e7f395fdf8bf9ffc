#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "framework/ui/toasts/ToastInfos.h"

namespace throng {

class Animator;
class RectTransform;
class Text;

/// One text toast on the screen. Its animator plays from the start, and gets the trigger "Hide" when the time is up.
class ToastUiElement : public Component {
public:
    /// Raised when the toast has gone.
    Event<ToastUiElement&> OnShowed;

    void Describe(Fields& fields) override;

    void Show(const TextualToastInfo& info, const ToastExtendedTextInfo& textInfo);
    /// Takes over the scale, anchors and size.
    void ApplyRect(const RectTransform& rect);
    void ApplyTextInfo(const ToastExtendedTextInfo& info);
    ToastExtendedTextInfo Current() const;
    Ref<RectTransform> GetRectTransform() const;

private:
    void StartHiding(float seconds);
    void FinishHiding();

    Ref<Animator> _animator;
    Ref<Text> _text;
    Ref<RectTransform> _rectTransform;
};

}  // namespace throng
