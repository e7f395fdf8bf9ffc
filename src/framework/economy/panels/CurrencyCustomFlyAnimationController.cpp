/*
 * Plays a collect effect in which pooled coins burst from a point, then fly one after another to
 * the target. Play spawns and spreads every coin at once and gives each a delayed Push, whose
 * scale tween ends in Arrive. The caller's callbacks hang on the first and last coin, so the
 * effect keeps no state of its own between plays and several may overlap.
 */
#include "framework/economy/panels/CurrencyCustomFlyAnimationController.h"

#include "engine/canvas/RectTransform.h"
#include "engine/data/CountField.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/core/pools/PoolUtils.h"
#include "framework/economy/panels/CurrencyUiObject.h"

namespace throng {

void CurrencyCustomFlyAnimationSettings::Describe(Fields& fields) {
    CurrencyAnimationSettingsBase::Describe(fields);
    fields("currencyTemplate", CurrencyTemplate);
    DescribeCount(fields, "currencyObjectsCount", CurrencyObjectsCount);
    fields("startScale", StartScale);
    fields("spreadOutRotation", SpreadOutRotation);
    fields("spreadOutRadius", SpreadOutRadius);
    fields("spreadOutDuration", SpreadOutDuration);
    fields("spreadOutCurve", SpreadOutCurve);
    fields("spreadOutScaleTweenInfo", SpreadOutScaleTweenInfo);
    fields("delayBeforePush", DelayBeforePush);
    fields("delayBetweenPushObjects", DelayBetweenPushObjects);
    fields("pushDuration", PushDuration);
    fields("pushObjectRotation", PushObjectRotation);
    fields("xTransformCurve", XTransformCurve);
    fields("yTransformCurve", YTransformCurve);
    fields("scaleCurve", ScaleCurve);
}

void CurrencyCustomFlyAnimationController::Describe(Fields& fields) {
    CurrencyAnimationControllerBase::Describe(fields);
    fields("spawnCurrencyRoot", _spawnCurrencyRoot);
    fields("collideImpact", _collideImpact);
}

void CurrencyCustomFlyAnimationController::Play(CurrencyAnimationSpawnInfo info, Action<> animationCallback,
                                                Action<> firstCollideCallback) {
    CurrencyAnimationControllerBase::Play(info, animationCallback, firstCollideCallback);
    const int count = CountCoins(info);
    // Covers failed settings as well as a count of 0 or less. The base Play may have blocked the
    // interface, so Finish must still run.
    if (count <= 0) {
        firstCollideCallback();
        Finish(info, animationCallback);
        return;
    }

    for (int index = 0; index < count; ++index) {
        const Ref<CurrencyUiObject> coin = SpawnCoin(info);
        Spread(*coin);
        // With a count of 1 the same coin carries both callbacks.
        if (index == 0)
            coin->OnCurrencyObjectDestroyed += firstCollideCallback;
        // The info and callback are captured by value, as this handler runs long after Play has
        // returned.
        if (index == count - 1)
            coin->OnCurrencyObjectDestroyed += Unowned([info, animationCallback] { Finish(info, animationCallback); });

        // A tween, unlike a routine, goes on when the panel is switched off, so the reward still arrives.
        const float delay =
            Settings()->DelayBeforePush + Settings()->DelayBetweenPushObjects * static_cast<float>(index);
        Tweens::Delay(delay, Bind(this, [this, coin] { Push(*coin); })).SetUnscaled();
    }
}

Ref<CurrencyCustomFlyAnimationSettings> CurrencyCustomFlyAnimationController::Settings() const {
    // Gives null when the settings are missing or of another kind, which CountCoins checks before
    // anything else uses them.
    return AnimationInfo().As<CurrencyCustomFlyAnimationSettings>();
}

// Returns 0 after logging, which sends Play down its path without coins. An override count is used
// as given, even when it is 0.
int CurrencyCustomFlyAnimationController::CountCoins(const CurrencyAnimationSpawnInfo& info) const {
    if (!Settings() || !Settings()->CurrencyTemplate || !TargetCurrencyPoint()) {
        Log::Error("{} needs fly settings with a coin template, and a target point", Object().Path());
        return 0;
    }
    return info.ShouldOverrideSpawnCount ? info.OverridenSpawnCount : Settings()->CurrencyObjectsCount;
}

Ref<CurrencyUiObject> CurrencyCustomFlyAnimationController::SpawnCoin(const CurrencyAnimationSpawnInfo& info) const {
    const Ref<SceneObject> coin = PoolUtils::GetFromPool(Settings()->CurrencyTemplate->Object());
    // The parent comes first, because the local position and scale set below are relative to it.
    coin->SetParent(_spawnCurrencyRoot);
    coin->SetLocalPosition({});
    coin->SetLocalScale(Settings()->StartScale);
    if (info.IsAnchoredPosition)
        RectTransform::Of(*coin).SetAnchoredPosition(Vector2(info.SpawnPosition));
    else
        coin->SetPosition(info.SpawnPosition);
    // Flattens the coin onto its parent's plane: a local position of (30, 40, -5) becomes (30, 40,
    // 0).
    if (!info.ShouldUseSpawnZPosition)
        coin->SetLocalPosition({Vector2(coin->LocalPosition()), 0});
    return coin->GetComponent<CurrencyUiObject>();
}

void CurrencyCustomFlyAnimationController::Spread(CurrencyUiObject& coin) const {
    const CurrencyCustomFlyAnimationSettings& settings = *Settings();
    const TweenInfoVector& scale = settings.SpreadOutScaleTweenInfo;
    SceneObject& object = coin.Object();
    // Only the direction is taken from the circle; the distance is drawn separately. With a
    // direction of (0.6, 0.8), a radius of 100 and a draw of 40, the coin moves by (24, 32).
    const Vector3 direction(Normalized(Random().InsideUnitCircle()), 0);
    const Vector3 end = object.Position() + direction * Random().Range(0.0f, settings.SpreadOutRadius);
    // The turn goes either way: a setting of 90 gives an angle from -90 to 90.
    const float turn = Random().Range(-settings.SpreadOutRotation, settings.SpreadOutRotation);

    // Clears tweens that a reused coin may still hold, before new ones are added.
    coin.StopTweener();
    coin.AddTweener(Tweens::LocalRotateBy(object, {0, 0, turn}, settings.SpreadOutDuration));
    coin.AddTweener(Tweens::Move(object, end, settings.SpreadOutDuration).SetEase(settings.SpreadOutCurve));
    coin.AddTweener(Tweens::Scale(object, scale.Value, scale.Duration).SetEase(scale.Curve));
}

void CurrencyCustomFlyAnimationController::Push(CurrencyUiObject& coin) {
    const CurrencyCustomFlyAnimationSettings& settings = *Settings();
    SceneObject& object = coin.Object();
    // Read when the coin leaves, not when it spawns, so a panel that moved during the delay is
    // still hit. A later move is not followed.
    const Vector3 target = TargetCurrencyPoint()->Position();

    // Ends the spread even if it is not over, or both sets of tweens would pull at the same
    // position and scale.
    coin.StopTweener();
    // Separate curves for x and y bend the path. Flying from (0, 0) to (100, 200), a moment where
    // the x curve gives 0.25 and the y curve 0.75 puts the coin at (25, 150).
    coin.AddTweener(Tweens::MoveX(object, target.x, settings.PushDuration).SetEase(settings.XTransformCurve));
    coin.AddTweener(Tweens::MoveY(object, target.y, settings.PushDuration).SetEase(settings.YTransformCurve));
    coin.AddTweener(Tweens::LocalRotateBy(object, {0, 0, settings.PushObjectRotation}, settings.SpreadOutDuration));
    // The shrink lasts as long as the flight, so its end stands for the arrival. The captured Ref
    // keeps the coin referenced until then.
    coin.AddTweener(Tweens::Scale(object, 0.0f, settings.PushDuration)
                        .SetEase(settings.ScaleCurve)
                        .OnComplete(Bind(this, [this, coin = Ref(coin)] { Arrive(*coin); })));
}

void CurrencyCustomFlyAnimationController::Arrive(CurrencyUiObject& coin) {
    // Each coin asks for a bounce, but one that lands during a bounce gets none. With a bounce of
    // 0.25 seconds and coins 0.1 apart, the first coin starts one, the next two are dropped and
    // the fourth starts another.
    BounceTargetPoint();
    coin.DestroyObject();
    _collideImpact.Impact();
}

}  // namespace throng
