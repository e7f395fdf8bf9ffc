#pragma once

#include "framework/core/singletons/SingletonMonoBehaviour.h"

namespace throng {

/// Measures the frame rate, smoothed over the last ten frames or so.
class FpsCounterManager : public SingletonMonoBehaviour<FpsCounterManager> {
public:
    /// 0 until a frame has been measured.
    int CurrentFps() const { return _deltaTime > 0 ? RoundToInt(1 / _deltaTime) : 0; }

private:
    static constexpr float Smoothing = 0.1f;

    void Update() override { _deltaTime = Lerp(_deltaTime, Time::UnscaledDelta(), Smoothing); }

    float _deltaTime = 0;
};

}  // namespace throng
