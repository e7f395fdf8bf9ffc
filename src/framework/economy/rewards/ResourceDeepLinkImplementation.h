#pragma once

#include "framework/device/links/DeepLinkImplementation.h"

namespace throng {

class RewardSO;

/// A deep link that gives a reward, once for each player.
class ResourceDeepLinkImplementation : public DeepLinkImplementation {
public:
    static constexpr auto CollectedPostfix = "_deeplink_collected";

    void Describe(Fields& fields) override;
    void Apply() override;

    Ref<RewardSO> Reward() const { return _reward; }
    std::string SaveKey() const { return Key() + CollectedPostfix; }
    bool IsResourceCollected() const;
    void SetIsResourceCollected(bool isCollected);

private:
    Ref<RewardSO> _reward;
    bool _shouldUse = true;
};

}  // namespace throng
