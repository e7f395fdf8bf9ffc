#pragma once

#include "framework/device/GameImpactInfo.h"
#include "framework/device/settings/TweenInfo.h"
#include "framework/economy/panels/CurrencyAnimationControllerBase.h"

namespace throng {

class CurrencyUiObject;

/// How coins burst out of a point and are then pushed to their panel. Times are real seconds, angles degrees.
class CurrencyCustomFlyAnimationSettings : public CurrencyAnimationSettingsBase {
public:
    Ref<CurrencyUiObject> CurrencyTemplate;
    int CurrencyObjectsCount = 1;
    Vector3 StartScale{1};

    float SpreadOutRotation = 0;
    float SpreadOutRadius = 0;
    float SpreadOutDuration = 0;  ///< Also the time of the turn during the push.
    Curve SpreadOutCurve;
    TweenInfoVector SpreadOutScaleTweenInfo;

    float DelayBeforePush = 0;
    float DelayBetweenPushObjects = 0;
    float PushDuration = 0;
    float PushObjectRotation = 0;
    /// Where the two differ, the flight bends.
    Curve XTransformCurve;
    Curve YTransformCurve;
    Curve ScaleCurve;  ///< Eases the shrinking to nothing.

    void Describe(Fields& fields) override;
};

/// The collect effect made of pooled coins. With nothing to fly, it calls both callbacks at once.
class CurrencyCustomFlyAnimationController : public CurrencyAnimationControllerBase {
public:
    void Describe(Fields& fields) override;
    void Play(CurrencyAnimationSpawnInfo info, Action<> animationCallback, Action<> firstCollideCallback) override;

private:
    Ref<CurrencyCustomFlyAnimationSettings> Settings() const;
    int CountCoins(const CurrencyAnimationSpawnInfo& info) const;
    Ref<CurrencyUiObject> SpawnCoin(const CurrencyAnimationSpawnInfo& info) const;
    void Spread(CurrencyUiObject& coin) const;
    void Push(CurrencyUiObject& coin);
    void Arrive(CurrencyUiObject& coin);

    Ref<SceneObject> _spawnCurrencyRoot;
    GameImpactInfo _collideImpact;
};

}  // namespace throng
