#pragma once

#include "engine/base/Event.h"
#include "engine/base/Geometry.h"
#include "framework/core/singletons/Singleton.h"

namespace throng {

/// What the interface needs to know of the ads, which lie above it.
class IUiAdvertisementSource {
public:
    virtual ~IUiAdvertisementSource() = default;

    virtual bool IsVideoReady() const = 0;
    /// What is left of a rectangle of the screen beside the banner; all of it while none shows.
    virtual Rect AvoidBanner(const Rect& area) const = 0;
};

/// Where the ad manager introduces itself to the interface. Until it has, there is no video and no banner.
class UiAdvertisement : public Singleton<UiAdvertisement> {
public:
    /// The source raises it.
    Event<> OnBannerStateChanged;

    void SetSource(Ref<IUiAdvertisementSource> source) {
        _source = source;
        OnBannerStateChanged.Raise();
    }

    bool IsVideoReady() const { return _source && _source->IsVideoReady(); }
    Rect AvoidBanner(const Rect& area) const { return _source ? _source->AvoidBanner(area) : area; }

private:
    Ref<IUiAdvertisementSource> _source;
};

}  // namespace throng
