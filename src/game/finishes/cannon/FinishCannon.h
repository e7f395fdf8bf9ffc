#pragma once

#include "engine/base/Curve.h"
#include "engine/device/Haptics.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/events/EventsManager.h"

namespace throng {

class Animator;
class AudioSystemUnit;
class CannonFlighterCharacter;

/// Each but None is also a trigger of the cannon's animator.
enum class CannonAnimatorState { None, Open, Close, Entry, Shoot };

/// The cannon: it counts the figures that jump in, shows them on its gauge, and fires when its animation says so.
class FinishCannon : public Component, public IEventHandler {
public:
    void Describe(Fields& fields) override;

    /// Opens if it has yet to, and expects that many figures.
    void TryOpen(int targetCount);
    /// One more figure has jumped in.
    void AddProgress();
    bool IsCompleted() const { return _addedCharactersCount == _targetCharactersCount; }
    void Close() { SetCurrentCannonState(CannonAnimatorState::Close); }
    /// Starts the firing animation. The callback runs just before the flier is pushed.
    void Shoot(CannonFlighterCharacter& fighter, float shootMultiplier, Action<> shootCallback);
    /// Drops a shot that has been ordered and not yet fired.
    void CancelShot();
    void OnEvent(std::string_view key, EventArguments arguments) override;

    CannonAnimatorState CurrentCannonState() const { return _currentCannonState; }
    void SetCurrentCannonState(CannonAnimatorState state);
    /// The gauge's fill, from 0 to 1.
    float ProgressValue() const;
    void SetProgressValue(float value);

protected:
    void Start() override { SetProgressValue(0); }

private:
    Ref<Animator> _cannonAnimator;
    Ref<SceneObject> _cannonProgress;  ///< The gauge, whose height is scaled.
    float _progressPerCharacter = 0;
    float _progressFillDuration = 0;
    Curve _progressFillCurve = Curve::Linear();

    Ref<SceneObject> _cannonBody;  ///< Fires along its forward axis.
    float _shootForce = 0;
    float _minForceMultiplier = 0.1f;
    HapticType _shootImpact = HapticType::None;
    Ref<AudioSystemUnit> _shootSound;

    CannonAnimatorState _currentCannonState = CannonAnimatorState::None;
    int _addedCharactersCount = 0;
    int _targetCharactersCount = 0;
    Tween _progressTweener;

    Ref<CannonFlighterCharacter> _flighter;
    float _shootMultiplier = 0;
    Action<> _shootCallback;
};

}  // namespace throng
