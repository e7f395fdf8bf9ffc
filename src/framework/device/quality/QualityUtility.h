#pragma once

namespace throng {

class DeviceSpecificSettingsStorage;
struct DeviceSpecificInfo;

/// Hands a chosen quality level to the renderer.
namespace QualityUtility {

void ApplyQuality(DeviceSpecificSettingsStorage& storage);
void ApplyQuality(const DeviceSpecificInfo& info, int index);

}  // namespace QualityUtility

}  // namespace throng
