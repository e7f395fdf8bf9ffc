#pragma once

#include <cstdint>

namespace throng {

/// The state behind the Time functions.
struct Clock {
    std::int64_t FrameCount = 0;
    double Now = 0;
    double RealNow = 0;
    double Unsimulated = 0;  ///< Scaled time that no physics step has covered yet.
    float Delta = 0;
    float UnscaledDelta = 0;
    float Scale = 1;
    float FixedDelta = 0;
    float MaximumDelta = 0;
    float StepDelta = 0;  ///< The length of the running physics step, or 0.

    void BeginFrame(float realSeconds);
    /// Enters the next physics step if one is due, and leaves the last one otherwise.
    bool BeginStep();
};

}  // namespace throng
