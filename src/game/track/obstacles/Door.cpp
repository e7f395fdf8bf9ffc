/*
 * Triggers the opening animation on a door's animators after the base has marked it active,
 * passing over empty entries.
 */
#include "game/track/obstacles/Door.h"

#include "engine/animation/Animator.h"

namespace throng {

void Door::Describe(Fields& fields) {
    ObstacleBase::Describe(fields);
    fields("animators", _animators);
}

void Door::Activate() {
    ObstacleBase::Activate();
    for (const Ref<Animator>& animator : _animators) {
        if (animator)
            animator->SetTrigger("Open");
    }
}

}  // namespace throng
