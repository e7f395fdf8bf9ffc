#pragma once

#include <cstdint>

namespace throng {

/// The engine's clock, in seconds. It is the sum of the frames, so a run repeats exactly.
namespace Time {

/// The scaled length of this frame; inside a physics step, the step's length.
float Delta();
float UnscaledDelta();
/// Scaled time since the engine started.
double Now();
double RealNow();
std::int64_t FrameCount();

float Scale();
/// Takes effect from the next frame. Frames go on at 0, but physics steps do not.
void SetScale(float scale);

float FixedDelta();
void SetFixedDelta(float seconds);
bool IsInPhysicsStep();
/// How far this frame lies between the last physics step and the next, in [0, 1].
float StepFraction();
/// The scaled time that the physics steps have not covered yet: before this frame's steps, it includes its time.
float Unsimulated();

/// The most scaled time that one frame may add.
float MaximumDelta();
void SetMaximumDelta(float seconds);

}  // namespace Time

}  // namespace throng
