#pragma once

#include "engine/scene/Asset.h"

#include <vector>

namespace throng {

class UrlConfig;

enum class SocialUrlType { None, Facebook, Instagram, Twitter };

/// The game's pages on social networks.
class SocialConfig : public Asset {
public:
    struct SocialUrlElement {
        SocialUrlType UrlType = SocialUrlType::None;
        Ref<throng::UrlConfig> UrlConfig;

        void Describe(Fields& fields);
    };

    std::vector<SocialUrlElement> SocialUrls;

    void Describe(Fields& fields) override;

    /// The first page of that kind, or null.
    Ref<UrlConfig> GetUrl(SocialUrlType socialUrlType) const;
};

}  // namespace throng
