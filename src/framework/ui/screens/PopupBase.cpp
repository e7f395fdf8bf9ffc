/*
 * Connects the close buttons to ScreensManager while the popup is shown.
 */
#include "framework/ui/screens/PopupBase.h"

#include "engine/canvas/widgets/Button.h"
#include "engine/data/Fields.h"
#include "framework/ui/screens/ScreensManager.h"

namespace throng {

void PopupBase::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("closeButtons", _closeButtons);
}

void PopupBase::Show() {
    ScreenBase::Show();
    // A handler of OnShown may already have hidden the popup. Hide has then removed the click
    // handlers, and adding them now would leave them on a hidden popup.
    if (!IsShown())
        return;
    for (const Ref<Button>& button : _closeButtons)
        button->OnClick.AddUnique(Bind(this, &PopupBase::CloseButtonClicked));
}

void PopupBase::ClosePopup() {
    ScreensManager::Instance()->HidePopup(this);
}

void PopupBase::Hide() {
    for (const Ref<Button>& button : _closeButtons)
        button->OnClick -= Bind(this, &PopupBase::CloseButtonClicked);
}

}  // namespace throng
