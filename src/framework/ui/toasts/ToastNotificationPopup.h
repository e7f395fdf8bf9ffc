#pragma once

#include "framework/ui/screens/PopupBase.h"

#include <functional>

namespace throng {

class DynamicUiElementsSequence;
class Image;
class SwitchableUiElementBase;
class TextUniversal;
class ToastInfoBase;

/// The toast that a notification popup is to show.
struct ToastNotificationPopupInfo : ScreenBaseShowInfo {
    Ref<ToastInfoBase> Info;
};

/// A popup that a popup toast may name.
class ToastNotificationPopupBase : public PopupBase {};

/// Shows a toast's text and picture, with a try-again button if the toast asks for one.
class ToastNotificationPopup : public ToastNotificationPopupBase {
public:
    void Describe(Fields& fields) override;

    void Create() override;
    void Initialize(const ShowInfoPtr& data) override;
    void TryAgainButtonClick();

protected:
    void Hide() override;

private:
    Ref<TextUniversal> _text;
    Ref<Image> _image;
    Ref<Button> _tryAgainButton;
    Ref<SwitchableUiElementBase> _tryAgainButtonSwitcher;
    Ref<DynamicUiElementsSequence> _claimAnimationSequence;  ///< Plays when trying again has not helped.
    std::function<bool()> _tryHidePopupDelegate;
};

}  // namespace throng
