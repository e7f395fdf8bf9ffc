#pragma once

#include "engine/scene/Asset.h"
#include "framework/core/values/MultiPlatformInfo.h"

#include <vector>

namespace throng {

class RenderPipelineAsset;

/// One quality level, and the devices that get it.
struct DeviceSpecificInfo {
    std::string QualityName;
    bool ShouldConsiderWeak = false;
    Ref<RenderPipelineAsset> PipelineAsset;
    float MaxSystemMemory = 0;  ///< The level serves devices with fewer megabytes than this.

    void Describe(Fields& fields);
};

/// Chooses a quality level by the device's memory.
class DeviceSpecificSettingsStorage : public Asset {
public:
    /// Entry i stands for the engine's quality level i. There is at least one.
    std::vector<DeviceSpecificInfo> QualityInfos{DeviceSpecificInfo()};

    void Describe(Fields& fields) override;

    /// Chosen on first use and then kept.
    const DeviceSpecificInfo& CurrentDeviceSpecific();
    /// The first level with room for this device's memory, or else the last.
    const DeviceSpecificInfo& CalculateQuality();
    /// -1 until a level has been chosen.
    int QualityIndex() const { return _qualityIndex; }

private:
    int _qualityIndex = -1;
};

using MultiPlatformDeviceSpecificSettingsStorage = MultiPlatformInfo<Ref<DeviceSpecificSettingsStorage>>;

}  // namespace throng
