/*
 * Draws the slice a wheel stops on and turns the wheel there frame by frame. Initialize comes
 * first, as it seeds the random source, builds the slices and sets the current slice. StartSpin
 * picks a target, by chance or as told, and runs Spin as a routine. Spin measures its way from the
 * current slice, and on arrival stores the new one and reports it to the subclass.
 */
#include "framework/retention/wheel/WheelSpinner.h"

#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Random.h"

namespace throng::WheelOfFortune {

namespace {

/// Degrees a frame. It brings the wheel home however much the curve takes away.
constexpr float SlowestSpeed = 0.1f;

}  // namespace

void WheelSpinner::Initialize(int startIndex) {
    // A spin still under way would go on turning the rebuilt wheel and then overwrite the current
    // slice.
    _spin.Stop();
    // Must precede the draw on the next line, which uses this source.
    _random = RandomSource(Random().Next());
    _currentSliceIndex = startIndex < 0 ? GetRandomSliceIndex() : startIndex % SpinConfiguration().slicesCount;
    BuildSlices();
    TurnTo(_currentSliceIndex);
}

void WheelSpinner::PlaceSlice(SceneObject& slice, int index) const {
    slice.SetLocalPosition({});
    // With 8 slices of 45 degrees, slice 0 starts at 67.5 and ends at 112.5, so its middle is at
    // 90, the top. Slice 2 starts at -22.5, and TurnTo(2) turns the wheel by 90 to bring it up.
    slice.SetLocalEulerAngles({0, 0, StartAngle() - SliceAngle() * static_cast<float>(index)});
}

void WheelSpinner::TurnTo(int index) const {
    Object().SetLocalEulerAngles({0, 0, SliceAngle() * static_cast<float>(index)});
}

int WheelSpinner::GetRandomSliceIndex() {
    return _random.Range(0, SpinConfiguration().slicesCount);
}

int WheelSpinner::GetRandomStopIndex() {
    const WheelSpinConfiguration& config = SpinConfiguration();
    const int index = GetRandomSliceIndex();
    if (!config.useMinLoseStreakForExceptional)
        return index;

    Preferences& preferences = CurrentDevice().GetPreferences();
    // With nothing saved the streak counts as complete, so the very first draw may be a jackpot.
    const int streak = preferences.GetInt(LOSE_STREAK_COUNTER, config.minLoseStreak);
    // With minLoseStreak 3, a jackpot sets the counter to 0, the next three draws raise it to 3
    // and give ordinary slices, and the fourth is free again.
    if (streak < config.minLoseStreak) {
        preferences.Set(LOSE_STREAK_COUNTER, streak + 1);
        return DrawOrdinarySlice().value_or(index);
    }
    if (config.IsExceptional(index))
        preferences.Set(LOSE_STREAK_COUNTER, 0);
    return index;
}

std::optional<int> WheelSpinner::DrawOrdinarySlice() {
    std::vector<int> ordinary;
    for (int index = 0; index < SpinConfiguration().slicesCount; ++index) {
        if (!SpinConfiguration().IsExceptional(index))
            ordinary.push_back(index);
    }
    if (ordinary.empty())
        return std::nullopt;
    // Each ordinary slice is equally likely. With 8 slices and jackpots at 0 and 4 the list is 1,
    // 2, 3, 5, 6, 7, and a draw of 3 gives slice 5.
    return ordinary[_random.Range(0, static_cast<int>(ordinary.size()))];
}

float WheelSpinner::GetAdditionalRotation(int targetIndex) const {
    // Repeat wraps a negative difference, so the wheel only turns forward: from slice 6 to 1 of 8,
    // -5 becomes 3 slices, or 135 degrees. The same slice gives 0.
    return Repeat(static_cast<float>(targetIndex - _currentSliceIndex),
                  static_cast<float>(SpinConfiguration().slicesCount)) *
           SliceAngle();
}

void WheelSpinner::StartSpin(int spinToIndex) {
    // Returns before any draw, so an ignored call does not advance the lose streak.
    if (IsSpinning())
        return;
    _spin = StartRoutine(Spin(spinToIndex < 0 ? GetRandomStopIndex() : spinToIndex % SpinConfiguration().slicesCount));
}

Routine WheelSpinner::Spin(int targetIndex) {
    const WheelSpinConfiguration& config = SpinConfiguration();
    const float startAngle = SliceAngle() * static_cast<float>(_currentSliceIndex);
    // From slice 6 to 1 of 8 with 3 turns, the wheel starts at 270 and goes 1080 + 135 degrees, to
    // 1485, which is 45 past four full turns: the angle of slice 1.
    const float distance = config.timesToRotate * FULL_ROTATION + GetAdditionalRotation(targetIndex);
    float speed = config.rotationStartSpeed;
    for (float progress = 0; progress < distance;) {
        progress += speed;
        // The last step would overshoot, so it sets the exact angle of the target instead.
        if (progress < distance)
            Object().SetLocalEulerAngles({0, 0, startAngle + progress});
        else
            TurnTo(targetIndex);
        const float lostShare = config.curve.Evaluate(Clamp01(progress / distance));
        // A start speed of 10 with a lost share of 0.75 gives 2.5. A share of 1 would give 0 and
        // the loop would never end, hence the floor.
        speed = std::max(config.rotationStartSpeed * (1 - lostShare), SlowestSpeed);
        co_await NextFrame{};
    }
    // Stored before the call, so that the subclass already sees the new slice as the current one.
    _currentSliceIndex = targetIndex;
    OnStoppedOnIndex(targetIndex);
}

}  // namespace throng::WheelOfFortune
