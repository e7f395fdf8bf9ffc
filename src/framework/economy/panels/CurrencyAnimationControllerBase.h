#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace throng {

/// Where a collect effect starts, and how.
struct CurrencyAnimationSpawnInfo {
    Vector3 SpawnPosition{};
    bool IsAnchoredPosition = false;  ///< Otherwise the position is in the world.
    bool ShouldOverrideSpawnCount = false;
    int OverridenSpawnCount = 0;
    bool ShouldBlockUi = false;  ///< Until the effect is over.
    bool ShouldUseSpawnZPosition = false;
};

/// What stands for an effect that cannot be played: the reward is paid in its callbacks, so they must still run.
void SkipCurrencyAnimation(const Action<>& animationCallback, const Action<>& firstCollideCallback);

/// How a panel bounces when currency reaches it.
class CurrencyAnimationSettingsBase : public Asset {
public:
    float TargetInteractScale = 1;
    float TargetInteractDuration = 0;
    Curve TargetInteractCurve;  ///< Ends at 0 to bring the point back to its own scale.

    void Describe(Fields& fields) override;
};

/// An effect that carries currency from a point of the screen to a panel. It runs on real time.
class CurrencyAnimationControllerBase : public Component {
public:
    void Describe(Fields& fields) override;

    /// An override calls this first. It then calls `firstCollideCallback` when the first piece arrives, and Finish when
    /// the last one has.
    virtual void Play(CurrencyAnimationSpawnInfo info, Action<> animationCallback, Action<> firstCollideCallback);
    /// Null means the target point. A bounce during another one is dropped.
    virtual void BounceTargetPoint(Ref<SceneObject> point = nullptr);

    Ref<SceneObject> TargetCurrencyPoint() const { return _targetCurrencyPoint; }
    void SetTargetCurrencyPoint(Ref<SceneObject> point) { _targetCurrencyPoint = point; }

protected:
    Ref<CurrencyAnimationSettingsBase> AnimationInfo() const { return _animationInfo; }
    /// Lifts the block that Play took, and calls back.
    static void Finish(const CurrencyAnimationSpawnInfo& info, const Action<>& animationCallback);

private:
    Ref<CurrencyAnimationSettingsBase> _animationInfo;
    Ref<SceneObject> _targetCurrencyPoint;
    Tween _scaleTargetTween;
};

}  // namespace throng
