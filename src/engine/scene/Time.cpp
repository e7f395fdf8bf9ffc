#include "engine/scene/Time.h"

#include "engine/base/Math.h"
#include "engine/scene/Engine.h"
#include "engine/scene/internal/Clock.h"

namespace throng {

namespace {

constexpr float ShortestStep = 0.0001f;
/// Keeps a sum of frames that is one step long, but for rounding, from missing that step.
constexpr double StepTolerance = 1e-6;
/// When the step has just become far shorter than the time left over, the rest is dropped.
constexpr double MostStepsInAFrame = 64;

Clock& TheClock() {
    return EngineState<Clock>();
}

}  // namespace

void Clock::BeginFrame(float realSeconds) {
    ++FrameCount;
    UnscaledDelta = std::max(realSeconds, 0.0f);
    Delta = std::min(UnscaledDelta * Scale, MaximumDelta);
    RealNow += UnscaledDelta;
    Now += Delta;
    Unsimulated = std::min(Unsimulated + Delta, MostStepsInAFrame * FixedDelta);
}

bool Clock::BeginStep() {
    const bool isDue = Delta > 0 && Unsimulated + StepTolerance >= FixedDelta;
    StepDelta = isDue ? FixedDelta : 0;
    Unsimulated -= StepDelta;
    return isDue;
}

namespace Time {

float Delta() {
    return IsInPhysicsStep() ? TheClock().StepDelta : TheClock().Delta;
}

float UnscaledDelta() {
    return TheClock().UnscaledDelta;
}

double Now() {
    return TheClock().Now;
}

double RealNow() {
    return TheClock().RealNow;
}

std::int64_t FrameCount() {
    return TheClock().FrameCount;
}

float Scale() {
    return TheClock().Scale;
}

void SetScale(float scale) {
    TheClock().Scale = scale > 0 ? scale : 0;
}

float FixedDelta() {
    return TheClock().FixedDelta;
}

void SetFixedDelta(float seconds) {
    TheClock().FixedDelta = std::max(ShortestStep, seconds);
}

bool IsInPhysicsStep() {
    return TheClock().StepDelta > 0;
}

float StepFraction() {
    return Clamp01(static_cast<float>(TheClock().Unsimulated / TheClock().FixedDelta));
}

float Unsimulated() {
    return static_cast<float>(TheClock().Unsimulated);
}

float MaximumDelta() {
    return TheClock().MaximumDelta;
}

void SetMaximumDelta(float seconds) {
    TheClock().MaximumDelta = std::max(ShortestStep, seconds);
}

}  // namespace Time

}  // namespace throng
