/*
 * Opens the address that the link holds for the platform, and leaves the device alone when that is
 * empty.
 */
#include "framework/device/links/UrlConfig.h"

#include "engine/device/Device.h"
#include "engine/scene/Engine.h"

namespace throng {

void UrlConfig::Describe(Fields& fields) {
    fields("link", _link);
}

void UrlConfig::OpenLink() const {
    if (!_link.Value().empty())
        CurrentDevice().OpenLink(_link.Value());
}

}  // namespace throng
