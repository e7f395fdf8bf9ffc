/*
 * Collects the link's reward and saves a flag under the link's key, so that applying the link
 * again does nothing.
 */
#include "framework/economy/rewards/ResourceDeepLinkImplementation.h"

#include "framework/economy/rewards/RewardSO.h"
#include "framework/save/Stash.h"

namespace throng {

void ResourceDeepLinkImplementation::Describe(Fields& fields) {
    DeepLinkImplementation::Describe(fields);
    fields("reward", _reward);
    fields("shouldUse", _shouldUse);
}

void ResourceDeepLinkImplementation::Apply() {
    if (IsResourceCollected())
        return;
    // Collecting comes before Use, and the flag is saved between them, so it is already set when
    // Use runs.
    _reward->Collect();
    SetIsResourceCollected(true);
    if (_shouldUse)
        _reward->Use();
}

bool ResourceDeepLinkImplementation::IsResourceCollected() const {
    return Stash::Load(SaveKey(), false);
}

void ResourceDeepLinkImplementation::SetIsResourceCollected(bool isCollected) {
    Stash::Save(SaveKey(), isCollected);
}

}  // namespace throng
