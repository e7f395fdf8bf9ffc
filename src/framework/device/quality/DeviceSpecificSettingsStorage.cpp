/*
 * Walks the quality levels from the first upwards until one has room for the device's memory, and
 * keeps the index for later calls.
 */
#include "framework/device/quality/DeviceSpecificSettingsStorage.h"

#include "engine/device/Device.h"
#include "engine/render/Quality.h"
#include "engine/scene/Engine.h"

namespace throng {

void DeviceSpecificInfo::Describe(Fields& fields) {
    fields("qualityName", QualityName);
    fields("shouldConsiderWeak", ShouldConsiderWeak);
    fields("pipelineAsset", PipelineAsset);
    fields("maxSystemMemory", MaxSystemMemory);
}

void DeviceSpecificSettingsStorage::Describe(Fields& fields) {
    fields("qualityInfos", QualityInfos);
    // CalculateQuality ends with a checked access that would throw on an empty list.
    fields.Require(!QualityInfos.empty(), "there must be at least one quality level");
}

const DeviceSpecificInfo& DeviceSpecificSettingsStorage::CurrentDeviceSpecific() {
    return _qualityIndex < 0 ? CalculateQuality() : QualityInfos.at(_qualityIndex);
}

const DeviceSpecificInfo& DeviceSpecificSettingsStorage::CalculateQuality() {
    const auto memory = static_cast<float>(CurrentDevice().MemoryMegabytes());
    _qualityIndex = 0;
    // With limits of 2000, 4000 and 8000, a device with 4000 megabytes passes the first two and
    // gets index 2. The last level is never passed, so its own limit has no effect.
    while (_qualityIndex + 1 < std::ssize(QualityInfos) && QualityInfos[_qualityIndex].MaxSystemMemory <= memory)
        ++_qualityIndex;
    return QualityInfos.at(_qualityIndex);
}

}  // namespace throng
