#pragma once

#include "framework/ads/AdvertisementManager.h"
#include "framework/device/settings/CommonConditionBase.h"

namespace throng {

/// Holds while ads are switched off.
class AdsDisabledCondition : public CommonConditionBase {
private:
    bool IsSuccessImpl() const override { return AdvertisementManager::Instance().IsAdsDisabled(); }
};

}  // namespace throng
