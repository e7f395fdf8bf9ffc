#pragma once

#include "engine/scene/Asset.h"
#include "framework/core/values/MultiPlatformInfo.h"

namespace throng {

/// A web page, with an address for each platform.
class UrlConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Does nothing when the address is empty.
    void OpenLink() const;

private:
    MultiPlatformStringInfo _link;
};

}  // namespace throng
