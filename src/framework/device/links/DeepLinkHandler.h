#pragma once

#include "framework/core/singletons/SingletonMonoBehaviour.h"

#include <vector>

namespace throng {

class DeepLinkImplementation;

/// Finds and runs the action that a deep link stands for.
class DeepLinkHandler : public SingletonMonoBehaviourResource<DeepLinkHandler> {
public:
    void Describe(Fields& fields) override;

    /// The first with that key, or null.
    Ref<DeepLinkImplementation> GetImplementation(std::string_view key) const;
    /// An unknown value is ignored.
    void HandleDeepLink(std::string_view value) const;

private:
    std::vector<Ref<DeepLinkImplementation>> _implementations;
};

}  // namespace throng
