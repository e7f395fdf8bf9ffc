/*
 * A click passes the serialized flag to DailyRewardManager, so the once-a-day choice is made per
 * button, and is on by default.
 */
#include "framework/samples/rewards/LoginRewardSample.h"

#include "engine/data/Fields.h"
#include "framework/retention/login/DailyRewardManager.h"

namespace throng {

void SampleLoginRewardButton::Describe(Fields& fields) {
    ButtonBase::Describe(fields);
    fields("isOncePerDay", _isOncePerDay);
}

void SampleLoginRewardButton::Click() {
    DailyRewardManager::Instance().StartDailyReward(_isOncePerDay);
}

}  // namespace throng
