#pragma once

#include <string>

namespace throng {

class Fields;

/// A moment of a clip at which the animator tells the components beside it.
struct AnimationEvent {
    float Time = 0;
    std::string Function = "OnEvent";  ///< Which of a receiver's operations is meant.
    std::string Text;

    void Describe(Fields& fields);
};

/// Implemented by components on an animator's object. Each gets every event, and picks those whose Function it knows.
class AnimationEventReceiver {
public:
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

}  // namespace throng
