#pragma once

#include "engine/scene/Asset.h"

namespace throng {

/// The asset Settings/Engine. Without it the defaults hold.
class EngineSettings : public Asset {
public:
    static constexpr std::string_view AssetName = "Settings/Engine";

    void Describe(Fields& fields) override;

    std::vector<std::string> Layers{"Default"};
    std::vector<std::string> SortingLayers{"Default"};
    /// By class name. Lower numbers start and tick first; the default is 0, and equals go in order of enabling.
    std::map<std::string, int> ExecutionOrder;
    float FixedDelta = 0.02f;
    float MaximumDelta = 0.1f;
};

}  // namespace throng
