/*
 * Looks up social pages in a plain list, front to back, so an earlier entry hides a later one of
 * the same kind.
 */
#include "framework/device/links/SocialConfig.h"

#include "framework/device/links/UrlConfig.h"

#include <algorithm>

namespace throng {

void SocialConfig::SocialUrlElement::Describe(Fields& fields) {
    fields("urlType", UrlType);
    fields("urlConfig", UrlConfig);
}

void SocialConfig::Describe(Fields& fields) {
    fields("socialUrls", SocialUrls);
}

Ref<UrlConfig> SocialConfig::GetUrl(SocialUrlType socialUrlType) const {
    const auto found = std::ranges::find(SocialUrls, socialUrlType, &SocialUrlElement::UrlType);
    // An entry whose page was left unset also gives null.
    return found != SocialUrls.end() ? found->UrlConfig : nullptr;
}

}  // namespace throng
