/*
 * Stands in for an ad SDK by answering requests itself, each video at once with success.
 */
#include "framework/ads/adapters/DummyAdvertisement.h"

#include "framework/core/time/DelayManager.h"

namespace throng {

void DummyAdvertisement::Initialize(const AdvertisementSettingsBase&, Action<> callback) {
    // The frame's delay lets Initialize return before its callback runs.
    DelayManager::Instance()->ExecuteInOneFrame(Bind(this, [this, callback] {
        callback();
        InvokeLoadRewardEvent();
    }));
}

void DummyAdvertisement::ShowVideo(Action<bool> callback) {
    callback(true);
    InvokeLoadRewardEvent();
}

}  // namespace throng
