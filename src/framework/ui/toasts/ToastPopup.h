#pragma once

#include "framework/ui/screens/PopupBase.h"
#include "framework/ui/toasts/ToastInfos.h"

#include <deque>

namespace throng {

class ToastUiElement;

/// A popup that shows text toasts.
class ToastPopupBase : public PopupBase {
public:
    virtual void ShowToast(Ref<TextualToastInfo> info) = 0;
};

/// Shows text toasts one at a time, drops one that is showing or queued already, and closes after the last.
class ToastPopup : public ToastPopupBase {
public:
    void Describe(Fields& fields) override;

    void Create() override;
    void ShowToast(Ref<TextualToastInfo> info) override;

private:
    Ref<ToastUiElement> TakeElement() const;
    void ElementOnShowed(ToastUiElement& element);

    Ref<SceneObject> _elementsRoot;
    Ref<ToastUiElement> _uiElementTemplate;
    Ref<TextualToastInfo> _currentToast;
    std::deque<Ref<TextualToastInfo>> _toastQueue;
    ToastExtendedTextInfo _defaultTextInfo;
};

}  // namespace throng
