/*
 * Ties the spin settings to their field names. BaseWheelConfiguration calls this before its own
 * fields, since its check needs slicesCount already read.
 */
#include "framework/retention/wheel/BaseWheelConfiguration.h"

#include "engine/data/CountField.h"

namespace throng::WheelOfFortune {

void WheelSpinConfiguration::Describe(Fields& fields) {
    DescribeCount(fields, "slicesCount", slicesCount);
    fields("rotationStartSpeed", rotationStartSpeed);
    fields("timesToRotate", timesToRotate);
    fields("curve", curve);
    fields("useMinLoseStreakForExceptional", useMinLoseStreakForExceptional);
    fields("minLoseStreak", minLoseStreak);
}

}  // namespace throng::WheelOfFortune
