#include "framework/retention/wheel/BaseWheelConfiguration.h"

namespace throng::WheelOfFortune {

void WheelSpinConfiguration::Describe(Fields& fields) {
    fields("slicesCount", slicesCount);
    fields("rotationStartSpeed", rotationStartSpeed);
    fields("timesToRotate", timesToRotate);
    fields("curve", curve);
    fields("useMinLoseStreakForExceptional", useMinLoseStreakForExceptional);
    fields("minLoseStreak", minLoseStreak);
}

}  // namespace throng::WheelOfFortune
