/*
 * Declares a chest component that turns an animation event into a C++ event. Open only starts the
 * animation; listeners of OnChestOpened hear of it later, when the clip's event arrives, so they
 * should subscribe before that point.
 */
#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace throng {

class Animator;
class AudioSystemUnit;

/// The chest that drops into the chest popup, opens and closes. Its opening clip posts "ChestOpened".
class RewardChestModel : public Component, public AnimationEventReceiver {
public:
    Event<> OnChestOpened;

    void Describe(Fields& fields) override;

    void Open();
    void Close();
    // Public, so a caller can also raise the event without the clip.
    void ChestOpened() { OnChestOpened.Raise(); }
    Ref<SceneObject> RewardsSpawnPoint() const { return _rewardsSpawnPoint; }

private:
    void Start() override;
    void OnAnimationEvent(const AnimationEvent& event) override;

    Ref<Animator> _animator;
    Ref<SceneObject> _rewardsSpawnPoint;
    float _dropChestDelay = 0;
    Ref<AudioSystemUnit> _dropChestSound;
    float _openChestDelay = 0;
    Ref<AudioSystemUnit> _openChestSound;
    float _closeChestDelay = 0;
    Ref<AudioSystemUnit> _closeChestSound;
};

}  // namespace throng
