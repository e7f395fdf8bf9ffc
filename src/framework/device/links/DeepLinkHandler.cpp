/*
 * Compares the whole link value with each implementation's key in list order and applies the first
 * match.
 */
#include "framework/device/links/DeepLinkHandler.h"

#include "framework/device/links/DeepLinkImplementation.h"

#include <algorithm>

namespace throng {

void DeepLinkHandler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("implementations", _implementations);
}

Ref<DeepLinkImplementation> DeepLinkHandler::GetImplementation(std::string_view key) const {
    // The search ends at the first match, so of two entries with one key the later is not reached.
    const auto found = std::ranges::find_if(_implementations, [&](const auto& each) { return each->Key() == key; });
    return found != _implementations.end() ? *found : nullptr;
}

void DeepLinkHandler::HandleDeepLink(std::string_view value) const {
    if (const Ref<DeepLinkImplementation> implementation = GetImplementation(value))
        implementation->Apply();
}

}  // namespace throng
