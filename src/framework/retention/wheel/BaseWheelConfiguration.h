#pragma once

#include "engine/base/Curve.h"
#include "engine/data/Fields.h"
#include "engine/scene/Asset.h"

namespace throng::WheelOfFortune {

/// The data of one slice. A game derives from it to say what the slice shows and pays.
struct BaseWheelSliceConfiguration {
    bool exceptionalReward = false;  ///< A jackpot, which the lose-streak rule holds back.

    void Describe(Fields& fields) { fields("exceptionalReward", exceptionalReward); }
};

/// How a wheel spins, whatever its slices hold.
class WheelSpinConfiguration : public Asset {
public:
    int slicesCount = 0;
    float rotationStartSpeed = 0;  ///< Degrees a frame.
    float timesToRotate = 0;       ///< Turns made before the wheel turns on to its target.
    Curve curve;                   ///< The share of the start speed that is lost, by the share of the way done.
    bool useMinLoseStreakForExceptional = false;
    int minLoseStreak = 0;  ///< Random spins that must follow a jackpot before another may come.

    void Describe(Fields& fields) override;
    virtual bool IsExceptional(int sliceIndex) const = 0;
};

/// A wheel's settings with its slices, in clockwise order.
template <std::derived_from<BaseWheelSliceConfiguration> T>
class BaseWheelConfiguration : public WheelSpinConfiguration {
public:
    std::vector<T> sliceConfigurations;

    void Describe(Fields& fields) override {
        WheelSpinConfiguration::Describe(fields);
        fields("sliceConfigurations", sliceConfigurations);
        fields.Require(slicesCount > 0 && slicesCount <= std::ssize(sliceConfigurations),
                       "slicesCount must be above 0, and each slice needs an entry in sliceConfigurations");
    }

    bool IsExceptional(int sliceIndex) const override { return sliceConfigurations.at(sliceIndex).exceptionalReward; }
};

}  // namespace throng::WheelOfFortune
