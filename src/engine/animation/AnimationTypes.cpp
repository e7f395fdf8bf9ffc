/*
 * Registers clips, animators, controllers and timelines, with the track type that timelines use,
 * in one registry.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TimelineDirector.h"

namespace throng {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationClip, Animator, AnimatorController>();
    types.Add<AnimationTrack, Timeline, TimelineDirector>();
}

}  // namespace throng
