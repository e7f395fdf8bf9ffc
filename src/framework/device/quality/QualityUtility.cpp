/*
 * Passes a level's index and its pipeline to the renderer.
 */
#include "framework/device/quality/QualityUtility.h"

#include "engine/render/Quality.h"
#include "framework/device/quality/DeviceSpecificSettingsStorage.h"

namespace throng {

void QualityUtility::ApplyQuality(DeviceSpecificSettingsStorage& storage) {
    // Must come before the read of QualityIndex, which is -1 until a level has been chosen.
    const DeviceSpecificInfo& info = storage.CurrentDeviceSpecific();
    ApplyQuality(info, storage.QualityIndex());
}

void QualityUtility::ApplyQuality(const DeviceSpecificInfo& info, int index) {
    Quality().SetLevel(index);
    // Without an asset, the assignment is skipped rather than clearing the pipeline.
    if (info.PipelineAsset)
        Quality().Pipeline = info.PipelineAsset;
}

}  // namespace throng
