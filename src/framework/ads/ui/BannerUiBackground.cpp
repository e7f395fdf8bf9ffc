/*
 * Keeps a coloured strip in line with the banner. It subscribes to the ads manager, waiting for
 * the manager if it does not exist yet, and recomputes the strip from the current banner record at
 * each change.
 */
#include "framework/ads/ui/BannerUiBackground.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/device/Device.h"
#include "framework/ads/AdvertisementManager.h"
#include "framework/core/scene/MonoBehaviourUtils.h"
#include "framework/ui/OwnComponent.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"

namespace throng {

void BannerUiBackground::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("switchable", _switchable);
    fields("image", _image);
    fields("rectTransform", _rectTransform);
}

void BannerUiBackground::Start() {
    if (AdvertisementManager::HasInstance())
        Initialize();
    else
        AdvertisementManager::OnStaticInitialized() += Bind(this, &BannerUiBackground::Initialize);
}

void BannerUiBackground::Initialize() {
    AdvertisementManager::Instance().OnBannerStateChanged += Bind(this, &BannerUiBackground::Refresh);
    // The banner may have changed state before the subscription, so the first update is made by
    // hand.
    Refresh();
}

void BannerUiBackground::Refresh() {
    const BannerShowInfo& banner = AdvertisementManager::Instance().CurrentBannerInfo();
    OrOwn(_switchable, *this)->SwitchActivity(banner.IsActive);
    // While hidden, the strip keeps its last place and colour.
    if (!banner.IsActive)
        return;

    const Vector2 screen = CurrentDevice().Screen().Size;
    // The sum moves the origin from the screen's centre to its bottom, then goes half a banner
    // inwards. With a height of 1920 and a bottom banner of 100 it is 960 - 960 + 50 = 50, a strip
    // from 0 to 100; at the top it is 1870.
    const float middle = screen.y / 2 + banner.AnchoredYPosition() - banner.SignedHeight() / 2;
    const Rect strip{{0, middle - banner.Height / 2}, {screen.x, middle + banner.Height / 2}};
    MonoBehaviourUtils::ApplyAnchoredRect(*OrOwn(_rectTransform, *this), strip);
    OrOwn(_image, *this)->SetColor(banner.Color);
}

}  // namespace throng
