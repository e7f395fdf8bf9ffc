#pragma once

#include "engine/base/RandomSource.h"
#include "engine/scene/Component.h"
#include "framework/retention/wheel/BaseWheelConfiguration.h"

namespace throng::WheelOfFortune {

/// The part of a prize wheel that needs no knowledge of its slices: it draws a stop and turns its object there.
class WheelSpinner : public Component {
public:
    static constexpr float MAX_SINGLE_SLICE_ANGLE = 180;
    static constexpr float FULL_ROTATION = 360;
    static constexpr std::string_view LOSE_STREAK_COUNTER = "LoseStreakCounter";

    /// Builds the wheel with that slice at the top, or a random one if the index is negative.
    void Initialize(int startIndex);
    /// A negative index leaves the stop to chance. Ignored during a spin.
    void StartSpin(int spinToIndex);
    bool IsSpinning() const { return _spin.IsRunning(); }

    int GetRandomSliceIndex();
    /// A draw under the lose-streak rule, which it advances.
    int GetRandomStopIndex();
    /// The degrees forward from the current slice to that one.
    float GetAdditionalRotation(int targetIndex) const;

    float StartAngle() const { return (MAX_SINGLE_SLICE_ANGLE - SliceAngle()) / 2; }
    float SliceAngle() const { return FULL_ROTATION / static_cast<float>(SpinConfiguration().slicesCount); }
    int CurrentSliceIndex() const { return _currentSliceIndex; }

protected:
    virtual const WheelSpinConfiguration& SpinConfiguration() const = 0;
    virtual void BuildSlices() = 0;
    virtual void OnStoppedOnIndex(int index) = 0;

    void PlaceSlice(SceneObject& slice, int index) const;

private:
    /// Nothing if every slice is a jackpot.
    std::optional<int> DrawOrdinarySlice();
    void TurnTo(int index) const;
    Routine Spin(int targetIndex);

    int _currentSliceIndex = 0;
    RandomSource _random;
    RoutineHandle _spin;
};

}  // namespace throng::WheelOfFortune
