/*
 * Runs one toast as a chain of delayed steps in unscaled time. Show sets the text and look and
 * restarts the animation, StartHiding triggers the way out, and FinishHiding switches the
 * animator's object off and tells the listeners. With the default times of 1 and 0.5 seconds,
 * OnShowed comes about 1.5 seconds after Show.
 */
#include "framework/ui/toasts/ToastUiElement.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/data/Fields.h"
#include "framework/core/time/DelayManager.h"
#include "framework/ui/OwnComponent.h"

namespace throng {

void ToastUiElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("animator", _animator);
    fields("text", _text);
    fields("rectTransform", _rectTransform);
}

void ToastUiElement::Show(const TextualToastInfo& info, const ToastExtendedTextInfo& textInfo) {
    OrOwn(_text, *this)->SetText(info.Text);
    ApplyTextInfo(textInfo);
    if (const Ref<Animator> animator = OrOwn(_animator, *this)) {
        // FinishHiding left this object inactive if the element has been used before.
        animator->Object().SetActive(true);
        animator->Restart();
        animator->Evaluate();
    }
    // The hide duration is copied into the lambda because info is only a reference and need not
    // live until the delay ends.
    DelayManager::Instance()->ExecuteInTimeUnscaled(
        info.DelayToHide, Bind(this, [this, seconds = info.HideDuration] { StartHiding(seconds); }));
}

void ToastUiElement::ApplyRect(const RectTransform& rect) {
    const Ref<RectTransform> own = GetRectTransform();
    own->Object().SetLocalScale(rect.Object().LocalScale());
    own->SetAnchors(rect.AnchorMin(), rect.AnchorMax());
    own->SetSizeDelta(rect.SizeDelta());
}

// Sets colour and size together, so nothing of an earlier toast's look remains on a reused
// element.
void ToastUiElement::ApplyTextInfo(const ToastExtendedTextInfo& info) {
    const Ref<Text> text = OrOwn(_text, *this);
    text->SetColor(info.TextColor);
    text->SetFontSize(static_cast<float>(info.FontSize));
}

ToastExtendedTextInfo ToastUiElement::Current() const {
    const Ref<Text> text = OrOwn(_text, *this);
    return {text->GetColor(), ToInt(text->FontSize())};
}

Ref<RectTransform> ToastUiElement::GetRectTransform() const {
    return OrOwnAdded(_rectTransform, *this);
}

void ToastUiElement::StartHiding(float seconds) {
    if (const Ref<Animator> animator = OrOwn(_animator, *this))
        animator->SetTrigger("Hide");
    DelayManager::Instance()->ExecuteInTimeUnscaled(seconds, Bind(this, &ToastUiElement::FinishHiding));
}

void ToastUiElement::FinishHiding() {
    if (const Ref<Animator> animator = OrOwn(_animator, *this))
        animator->Object().SetActive(false);
    // Comes last because a listener may return this element to the pool, as ToastPopup does.
    OnShowed.Raise(*this);
}

}  // namespace throng
