#pragma once

#include "engine/tween/Tween.h"
#include "game/track/LevelBoundComponent.h"

namespace throng {

/// The two ends of a swing about the Z axis.
struct SwingArc {
    Quaternion Start{1, 0, 0, 0};  ///< The rest pose plus the angle.
    Quaternion End{1, 0, 0, 0};

    static SwingArc Around(const SceneObject& resting, float angle);
};

/// Turns to one end of its arc, and from then on swings its object without a pause.
class Pendulum : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Update() override;
    void Approach();
    void Swing();

    float _angle = 90;
    float _speed = 1.5f;  ///< Radians of phase a second; on the way to the first end, degrees a frame.
    float _startDelay = 0;

    SwingArc _arc;
    float _swingTime = 0;
    bool _hasStarted = false;
    bool _isSwinging = false;
};

/// A pendulum that rests at each end of its arc.
class PendulumWithDelayed : public LevelBoundComponent {
public:
    void Describe(Fields& fields) override;

private:
    void Begin() override;
    void End() override;
    void Rest();
    void Swing();

    float _angle = 90;
    float _speed = 1.5f;  ///< Swings a second, not counting the rests.
    Ease _ease = Ease::Unset;
    float _delay = 0;
    Ref<SceneObject> _root;

    SwingArc _arc;
    bool _isLeft = false;
    Tween _currentTween;
    RoutineHandle _pendingSwing;
};

}  // namespace throng
