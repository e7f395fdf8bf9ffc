/*
 * A transition popup blocks the interface when it shows, reports through InvokeShow that the
 * screen is covered, and unblocks when OnHide is raised. The base handles sounds, callbacks and
 * automatic closing, while the derived popups decide what triggers InvokeShow: an event key or the
 * end of the show sequence. Initialize has to come before Show, which reads the info stored there.
 */
#include "framework/ui/screens/TransitionPopups.h"

#include "engine/data/Fields.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/ui/screens/ScreensManager.h"

namespace throng {

void CommonTransitionPopupBase::Describe(Fields& fields) {
    PopupBase::Describe(fields);
    fields("showSound", _showSound);
    fields("hideSound", _hideSound);
    fields("autoHide", _autoHide);
}

void CommonTransitionPopupBase::Initialize(const ShowInfoPtr& data) {
    PopupBase::Initialize(data);
    // Null when the data is of another kind; the popup then runs without callbacks.
    _currentShowInfo = std::dynamic_pointer_cast<CommonTransitionPopupShowInfo>(data);
}

void CommonTransitionPopupBase::Show() {
    // A repeated call must not add the OnHide handlers twice.
    if (IsActive())
        return;
    PopupBase::Show();
    _isShowed = false;

    const Ref<ScreensManager> screens = ScreensManager::Instance();
    screens->BlockUi();
    if (_showSound)
        SfxAudioSystem::Instance()->Play(_showSound);
    if (_currentShowInfo)
        OnHide += _currentShowInfo->FullCallback;
    OnHide += Bind(screens, [screens] { screens->UnBlockUi(); });
}

void CommonTransitionPopupBase::InvokeShow() {
    _isShowed = true;
    // The copy keeps the info alive if the callback initializes this popup again.
    if (const auto info = _currentShowInfo)
        info->ShowCallback();
    if (_autoHide)
        ClosePopup();
}

void CommonTransitionPopupBase::Hide() {
    PopupBase::Hide();
    if (_hideSound && LastHideInfo() && !LastHideInfo()->IsCreationHide)
        SfxAudioSystem::Instance()->Play(_hideSound);
}

void AnimationTransitionPopup::Show() {
    if (IsActive())
        return;
    CommonTransitionPopupBase::Show();
    EventsManager::Instance().Subscribe(ShowedKey, this);
    // Only a clip that plays can send the key; otherwise the interface would stay blocked.
    if (!IsShowByAnimators())
        OnEvent(ShowedKey, {});
}

void AnimationTransitionPopup::OnEvent(std::string_view key, EventArguments) {
    if (key == ShowedKey)
        InvokeShow();
}

void AnimationTransitionPopup::Hide() {
    CommonTransitionPopupBase::Hide();
    EventsManager::Instance().Unsubscribe(ShowedKey, this);
}

void DynamicTransitionPopup::Show() {
    if (IsActive())
        return;
    CommonTransitionPopupBase::Show();
    // With no sequence to end, the interface would stay blocked.
    if (!IsShowCalledBack())
        InvokeShow();
}

}  // namespace throng
