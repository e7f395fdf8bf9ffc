#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Asset.h"

#include <functional>
#include <string>

namespace throng {

class Sprite;

/// A short notice for the player.
class ToastInfoBase : public Asset {};

/// How a toast's text looks.
struct ToastExtendedTextInfo {
    Color TextColor{1, 1, 1, 1};
    int FontSize = 48;

    void Describe(Fields& fields);
};

/// A line of text that goes away by itself. Its times are in real seconds.
class TextualToastInfo : public ToastInfoBase {
public:
    std::string Text;
    float DelayToHide = 1;
    float HideDuration = 0.5f;
    bool UseExtendedTextInfo = false;
    ToastExtendedTextInfo ExtendedTextInfo;

    void Describe(Fields& fields) override;
};

/// A notice in a popup that the player has to close.
class ToastPopupInfo : public ToastInfoBase {
public:
    std::string Text;
    Ref<throng::Sprite> Sprite;
    ClassRef PopupType;  ///< A kind of ToastNotificationPopupBase.

    void Describe(Fields& fields) override;

    virtual bool ShouldShowTryAgainButton() const { return false; }
    /// The check of whether trying again has worked; may be empty.
    virtual std::function<bool()> TryHidePopup() const { return nullptr; }
};

/// A popup notice whose try-again button works once the network is back.
class ToastNoNetworkPopupInfo : public ToastPopupInfo {
public:
    bool ShouldShowTryAgainButton() const override { return true; }
    std::function<bool()> TryHidePopup() const override;
};

}  // namespace throng
