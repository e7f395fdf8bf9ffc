/*
 * Shows text toasts one after another on pooled elements. ShowToast either starts a toast or
 * queues it, and the element's OnShowed event leads to ElementOnShowed, which frees the element
 * and starts the next. _currentToast marks the popup as busy between the two.
 */
#include "framework/ui/toasts/ToastPopup.h"

#include "engine/canvas/RectTransform.h"
#include "engine/data/Fields.h"
#include "framework/core/pools/PoolManager.h"
#include "framework/ui/screens/ScreensManager.h"
#include "framework/ui/toasts/ToastUiElement.h"

#include <algorithm>

namespace throng {

void ToastPopup::Describe(Fields& fields) {
    ToastPopupBase::Describe(fields);
    fields("elementsRoot", _elementsRoot);
    fields("uiElementTemplate", _uiElementTemplate);
}

void ToastPopup::Create() {
    ToastPopupBase::Create();
    // Read from the template before any toast is shown, as the look for toasts that bring none of
    // their own.
    _defaultTextInfo = _uiElementTemplate->Current();
    if (!_elementsRoot)
        _elementsRoot = Object();
}

void ToastPopup::ShowToast(Ref<TextualToastInfo> info) {
    if (!info || info == _currentToast)
        return;
    if (_currentToast) {
        // With A showing and B queued, another A or B is dropped, while C makes the queue B, C.
        if (std::ranges::find(_toastQueue, info) == _toastQueue.end())
            _toastQueue.push_back(info);
        return;
    }

    _currentToast = info;
    const Ref<ToastUiElement> element = TakeElement();
    element->OnShowed += Bind(this, &ToastPopup::ElementOnShowed);
    element->Show(*info, info->UseExtendedTextInfo ? info->ExtendedTextInfo : _defaultTextInfo);
}

Ref<ToastUiElement> ToastPopup::TakeElement() const {
    const Ref<SceneObject> object = PoolManager::Instance()->GetFromPool(_uiElementTemplate->Object(), _elementsRoot);
    const Ref<ToastUiElement> element = object->GetComponent<ToastUiElement>();
    // The layout comes from the template at each take, whatever the pooled element was used for
    // before.
    element->ApplyRect(*_uiElementTemplate->GetRectTransform());
    object->SetLocalPosition({});
    return element;
}

void ToastPopup::ElementOnShowed(ToastUiElement& element) {
    // Has to be cleared before the loop below, or ShowToast would put the next toast back into the
    // queue.
    _currentToast = nullptr;
    // The element may serve again, and TakeElement's caller subscribes anew each time.
    element.OnShowed -= Bind(this, &ToastPopup::ElementOnShowed);
    PoolManager::Instance()->ReturnToPool(element.Object());

    while (!_currentToast && !_toastQueue.empty()) {
        const Ref<TextualToastInfo> next = _toastQueue.front();
        _toastQueue.pop_front();
        ShowToast(next);
    }
    // A toast ends by itself, perhaps in the middle of something that has blocked the interface since.
    if (!_currentToast)
        ScreensManager::Instance()->HidePopup(this, ScreenBaseHideInfo{.ShouldUnBlockUiOnHide = false});
}

}  // namespace throng
