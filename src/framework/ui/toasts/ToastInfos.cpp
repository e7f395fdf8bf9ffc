/*
 * Names the fields of the toast assets for data files and supplies the network check of the
 * no-network toast.
 */
#include "framework/ui/toasts/ToastInfos.h"

#include "engine/data/Fields.h"
#include "engine/render/Texture.h"
#include "framework/device/session/NetworkManager.h"

namespace throng {

void ToastExtendedTextInfo::Describe(Fields& fields) {
    fields("textColor", TextColor);
    fields("fontSize", FontSize);
}

void TextualToastInfo::Describe(Fields& fields) {
    ToastInfoBase::Describe(fields);
    fields("text", Text);
    fields("delayToHide", DelayToHide);
    fields("hideDuration", HideDuration);
    fields("useExtendedTextInfo", UseExtendedTextInfo);
    fields("extendedTextInfo", ExtendedTextInfo);
}

void ToastPopupInfo::Describe(Fields& fields) {
    ToastInfoBase::Describe(fields);
    fields("text", Text);
    fields("sprite", Sprite);
    fields("popupType", PopupType);
}

// The network is asked at each call of the returned function, so a stored copy can say false at
// one press and true at the next.
std::function<bool()> ToastNoNetworkPopupInfo::TryHidePopup() const {
    return [] { return NetworkManager::Instance().HasNetwork(); };
}

}  // namespace throng
