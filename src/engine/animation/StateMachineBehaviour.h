#pragma once

#include "engine/base/Tracked.h"
#include "engine/data/TypeRegistry.h"

#include <string>

namespace throng {

class Animator;

/// Where an animator stands in a state.
struct AnimatorStateInfo {
    std::string Name;
    float Length = 0;          ///< The seconds that the state's clip lasts.
    float NormalizedTime = 0;  ///< How many times the clip has played.
    bool IsLooping = false;
};

/// Code attached to a state of an animator controller. Each animator has its own copy.
class StateMachineBehaviour : public Tracked, public Describable {
public:
    /// When the fade into the state starts.
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    /// When the fade out of the state has ended.
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
};

}  // namespace throng
