/*
 * Spawns a particle effect where the currency appears, steers it to the panel and turns the deaths
 * of its particles into callbacks. Play gets a checked effect from SpawnEffect, then hands a
 * Flight to a routine on the DelayManager, which owns it until it is over. ParticleHoming reports
 * deaths to the Flight, which calls Arrive and the caller's callbacks. When SpawnEffect returns
 * null, SkipCurrencyAnimation takes both callbacks instead.
 */
#include "framework/economy/panels/CurrencyParticleAnimationController.h"

#include "engine/canvas/RectTransform.h"
#include "engine/device/Device.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/core/time/DelayManager.h"
#include "framework/economy/panels/ParticleHoming.h"
#include "framework/effects/EffectSpawner.h"
#include "framework/effects/EffectsManager.h"

namespace throng {

namespace {

/// The callbacks of one effect. Each of the first and the last runs exactly once.
class Flight : public Tracked {
public:
    Flight(Ref<ParticleHoming> homing, Action<> onFirstArrival, Action<> onArrival, Action<> onEnd)
        : _homing(homing), _onFirstArrival(std::move(onFirstArrival)), _onEnd(std::move(onEnd)) {
        // A drop in the particle count stands for an arrival. The exchange leaves an empty action
        // behind, so the first-arrival callback runs for the first drop and not for later ones.
        _homing->OnParticlesDecrease += Bind(this, [this, onArrival = std::move(onArrival)] {
            std::exchange(_onFirstArrival, nullptr)();
            onArrival();
        });
        _homing->OnParticlesEmpty += Bind(this, &Flight::End);
    }

    bool IsOver() const { return !_homing; }

    // Reached from the empty event and again from Escort, even when the flight is already over; by
    // then the fields are emptied, so nothing runs twice. The handlers come off first, so later
    // particles are not reported. If no drop was seen, the first-arrival callback runs here, still
    // ahead of the end.
    void End() {
        if (const Ref<ParticleHoming> homing = std::exchange(_homing, nullptr)) {
            homing->OnParticlesDecrease.RemoveOwner(*this);
            homing->OnParticlesEmpty.RemoveOwner(*this);
        }
        std::exchange(_onFirstArrival, nullptr)();
        std::exchange(_onEnd, nullptr)();
    }

private:
    Ref<ParticleHoming> _homing;
    Action<> _onFirstArrival;
    Action<> _onEnd;
};

/// Keeps the flight alive, and ends one that emits nothing or is switched off, which no particle would report.
Routine Escort(std::unique_ptr<Flight> flight, Ref<ParticleSystem> effect) {
    while (!flight->IsOver() && effect && effect->IsActiveAndEnabled() && effect->IsPlaying())
        co_await NextFrame{};
    flight->End();
}

}  // namespace

void CurrencyParticle::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("particleHoming", _particleHoming);
    fields("mainParticle", _mainParticle);
}

void CurrencyParticleAnimationSettings::Describe(Fields& fields) {
    CurrencyAnimationSettingsBase::Describe(fields);
    fields("particle", Particle);
    fields("collideSound", CollideSound);
    fields("collideImpactFeedback", CollideImpactFeedback);
}

void CurrencyParticleAnimationController::Describe(Fields& fields) {
    CurrencyAnimationControllerBase::Describe(fields);
    fields("particleSpawner", _particleSpawner);
}

void CurrencyParticleAnimationController::Play(CurrencyAnimationSpawnInfo info, Action<> animationCallback,
                                               Action<> firstCollideCallback) {
    CurrencyAnimationControllerBase::Play(info, animationCallback, firstCollideCallback);
    // Captures its data by value and not the controller, so finishing doesn't depend on the
    // panel's lifetime.
    const Action<> finish = Unowned([info, animationCallback] { Finish(info, animationCallback); });
    const Ref<ParticleSystem> effect = SpawnEffect(info);
    if (!effect) {
        SkipCurrencyAnimation(finish, firstCollideCallback);
        return;
    }

    // SpawnEffect has refused a template without a ParticleHoming, so the result isn't checked
    // again.
    const auto homing = effect->Object().GetComponentInChildren<ParticleHoming>();
    homing->SetTarget(TargetCurrencyPoint());
    auto flight = std::make_unique<Flight>(homing, std::move(firstCollideCallback),
                                           Bind(this, &CurrencyParticleAnimationController::Arrive), finish);
    DelayManager::Instance()->ExecuteRoutine(Escort(std::move(flight), effect));
}

Ref<CurrencyParticleAnimationSettings> CurrencyParticleAnimationController::Settings() const {
    return AnimationInfo().As<CurrencyParticleAnimationSettings>();
}

Ref<ParticleSystem> CurrencyParticleAnimationController::SpawnEffect(const CurrencyAnimationSpawnInfo& info) const {
    const Ref<CurrencyParticle> original = Settings() ? Settings()->Particle : nullptr;
    const Ref<ParticleSystem> source = original ? original->MainParticle() : nullptr;
    if (!_particleSpawner || !source || !source->Object().GetComponentInChildren<ParticleHoming>()) {
        Log::Error("{} needs a spawner, and particle settings with a homing template", Object().Path());
        return nullptr;
    }

    // Must be set before Spawn, which gets nothing but the spawner.
    _particleSpawner->Info.SourceEffect = source;
    const Ref<ParticleSystem> effect = EffectsUtils::Spawn(_particleSpawner)->Effect();
    SceneObject& object = effect->Object();
    if (info.IsAnchoredPosition)
        RectTransform::Of(object).SetAnchoredPosition(Vector2(info.SpawnPosition));
    else
        object.SetPosition(info.SpawnPosition);
    // Comes after the placement because it rewrites the local position that resulted: (3, 4, 7)
    // becomes (3, 4, 0).
    if (!info.ShouldUseSpawnZPosition)
        object.SetLocalPosition({Vector2(object.LocalPosition()), 0});
    object.SetLocalScale(original->Object().LocalScale());
    return effect;
}

// Runs once for a frame in which the count fell, so three particles landing together give one
// bounce, one sound and one haptic.
void CurrencyParticleAnimationController::Arrive() {
    BounceTargetPoint();
    SfxAudioSystem::Instance()->Play(Settings()->CollideSound);
    CurrentDevice().GetHaptics().Play(Settings()->CollideImpactFeedback);
}

}  // namespace throng
