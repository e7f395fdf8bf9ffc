#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/values/MinMax.h"
#include "framework/retention/success/SuccessfulActionSettings.h"
#include "framework/ui/screens/IScreenComponent.h"

namespace throng {

class RectTransform;

/// A timing meter: an arrow sweeps to and fro on real time until it is stopped, and its place gives the result.
class SuccessfulActionUiController : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;
    void Show() override;
    void Hide() override { StopRunTweener(); }

    /// Sweeps on from where the arrow is.
    void Run();
    /// Nothing when no band holds the arrow's place.
    std::optional<SuccessfulActionInfo> Stop();
    void StopRunTweener() const { _runTween.Kill(); }
    /// What a stop would give now.
    std::optional<float> CurrentResult() const;

    virtual float CurrentRatio() const = 0;
    virtual float CurrentValue() const = 0;
    virtual void SetCurrentValue(float value) = 0;
    virtual void ApplyRatio(float ratio) = 0;

protected:
    SceneObject& Arrow() const { return *_movingTransform; }

private:
    void SweepTo(float target);
    std::optional<SuccessfulActionInfo> CurrentBand() const;

    Ref<SceneObject> _movingTransform;
    Ref<SuccessfulActionSettings> _settings;
    float _runSpeed = 1;  ///< Seconds from one end to the other.
    Ease _runEase = Ease::Linear;
    float _startRatio = 0.75f;
    bool _useRatioForResult = true;  ///< Otherwise the bands are in the units of CurrentValue.
    Tween _runTween;
};

/// A timing meter whose arrow, anchored to the left end of a bar, slides along it.
class AnchoredPositionSuccessfulActionUiController : public SuccessfulActionUiController {
public:
    void Describe(Fields& fields) override;

    float CurrentRatio() const override;
    float CurrentValue() const override;
    void SetCurrentValue(float value) override;
    void ApplyRatio(float ratio) override { SetCurrentValue(BarWidth() * ratio); }

private:
    float BarWidth() const;

    Ref<RectTransform> _arrowRootRect;
};

/// A timing meter whose arrow swings between two angles, which may lie on either side of 0.
class RotationSuccessfulActionUiController : public SuccessfulActionUiController {
public:
    void Describe(Fields& fields) override;

    float CurrentRatio() const override;
    /// In [0, 360).
    float CurrentValue() const override { return Arrow().LocalEulerAngles().z; }
    void SetCurrentValue(float value) override;
    void ApplyRatio(float ratio) override { SetCurrentValue(_angles.ValueByRatio(ratio)); }

private:
    MinMaxFloat _angles;
};

}  // namespace throng
