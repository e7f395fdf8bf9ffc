/*
 * Fills a popup from a ToastPopupInfo and runs its try-again button. Initialize takes the texts,
 * the picture and the retry check from the toast, the button asks that check whether to close, and
 * Hide undoes the subscription and drops the check so that the next toast starts without them.
 */
#include "framework/ui/toasts/ToastNotificationPopup.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/data/Fields.h"
#include "framework/ui/animation/DynamicUiElementsSequence.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"
#include "framework/ui/texts/TextUniversal.h"
#include "framework/ui/toasts/ToastInfos.h"

namespace throng {

void ToastNotificationPopup::Describe(Fields& fields) {
    ToastNotificationPopupBase::Describe(fields);
    fields("text", _text);
    fields("image", _image);
    fields("tryAgainButton", _tryAgainButton);
    fields("tryAgainButtonSwitcher", _tryAgainButtonSwitcher);
    fields("claimAnimationSequence", _claimAnimationSequence);
}

void ToastNotificationPopup::Create() {
    ToastNotificationPopupBase::Create();
    _claimAnimationSequence->Create();
}

void ToastNotificationPopup::Initialize(const ShowInfoPtr& data) {
    ToastNotificationPopupBase::Initialize(data);
    const auto options = std::dynamic_pointer_cast<ToastNotificationPopupInfo>(data);
    // Both casts may fail, and data may be null; the popup then keeps the contents it had.
    const Ref<ToastPopupInfo> toast = options ? options->Info.As<ToastPopupInfo>() : nullptr;
    if (!toast)
        return;

    _text->SetText(toast->Text);
    _image->SetSprite(toast->Sprite);
    _tryAgainButtonSwitcher->SwitchActivity(toast->ShouldShowTryAgainButton());
    if (toast->ShouldShowTryAgainButton()) {
        _tryHidePopupDelegate = toast->TryHidePopup();
        _tryAgainButton->OnClick.AddUnique(Bind(this, &ToastNotificationPopup::TryAgainButtonClick));
    }
}

void ToastNotificationPopup::TryAgainButtonClick() {
    // A toast without a check closes at the first press. With one, false keeps the popup open and
    // plays the sequence, so the player can press again.
    if (!_tryHidePopupDelegate || _tryHidePopupDelegate())
        ClosePopup();
    else
        _claimAnimationSequence->AnimateShow();
}

void ToastNotificationPopup::Hide() {
    ToastNotificationPopupBase::Hide();
    // Removing a handler that was not added matters little here: toasts without the button take
    // this path too.
    _tryAgainButton->OnClick -= Bind(this, &ToastNotificationPopup::TryAgainButtonClick);
    _claimAnimationSequence->Close();
    _tryHidePopupDelegate = nullptr;
}

}  // namespace throng
