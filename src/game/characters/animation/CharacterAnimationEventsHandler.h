#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace throng {

/// Sits beside a character's animator and passes on the events of its clips.
class CharacterAnimationEventsHandler : public Component, public AnimationEventReceiver {
public:
    Event<> OnAttack;
    Event<> OnUpgradeFinish;

    void Hit() { OnAttack.Raise(); }
    void UpgradeFinish() { OnUpgradeFinish.Raise(); }

    void OnAnimationEvent(const AnimationEvent& event) override {
        if (event.Function == "Hit")
            Hit();
        else if (event.Function == "UpgradeFinish")
            UpgradeFinish();
    }
};

}  // namespace throng
