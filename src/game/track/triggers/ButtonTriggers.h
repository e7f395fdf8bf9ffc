/*
 * Declares floor buttons that share one press response and differ in what they act on. The derived
 * handlers extend the base one, and each button exposes its targets read-only.
 */
#pragma once

#include "framework/core/scene/GameObjectsSwitcher.h"
#include "game/track/TriggerBase.h"

#include <vector>

namespace throng {

// Declarations are enough for the Ref members here; the source file includes the full types that
// it calls.
class Animator;
class CollisionDestroyableObject;
class ObstacleBase;

/// A button in the floor.
class ButtonTriggerBase : public TriggerBase {
public:
    void Describe(Fields& fields) override;
    void PlayerTeamTrigger(RunningCharacter& character) override;

private:
    Ref<Animator> _animator;
    GameObjectsSwitcher _triggerObjects;  ///< Switched off by a press.
};

/// A button that activates obstacles.
class ActivateButton : public ButtonTriggerBase {
public:
    void Describe(Fields& fields) override;
    void PlayerTeamTrigger(RunningCharacter& character) override;
    // Refers to the button's own list, so it must not be kept beyond the button's life.
    const std::vector<Ref<ObstacleBase>>& Obstacles() const { return _obstacles; }

private:
    // Entries may be empty; a press skips them.
    std::vector<Ref<ObstacleBase>> _obstacles;
};

/// A button that smashes props.
class DestroyButton : public ButtonTriggerBase {
public:
    void Describe(Fields& fields) override;
    void PlayerTeamTrigger(RunningCharacter& character) override;
    const std::vector<Ref<CollisionDestroyableObject>>& DestroyableObjects() const { return _destroyableObjects; }

private:
    std::vector<Ref<CollisionDestroyableObject>> _destroyableObjects;
};

}  // namespace throng
