/*
 * Carries animator parameters as objects, so that one name and value can be pushed to many
 * animators, and reports state changes as events. A caller builds a Bool, Float, Int or Trigger
 * and passes it to AnimatorsSet, which calls its PushToAnimator once for each animator.
 * HasParameter tells beforehand whether an animator has a parameter of that name.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace throng {

namespace AnimatorConstants {
inline constexpr auto SHOW_KEY = "Show";
inline constexpr auto HIDE_KEY = "Hide";
}  // namespace AnimatorConstants

namespace AnimatorUtills {

/// A value for the animator parameter of that name.
struct AnimatorParameter {
    std::string Name;

    explicit AnimatorParameter(std::string name) : Name(std::move(name)) {}
    virtual ~AnimatorParameter() = default;
    virtual void PushToAnimator(Animator& animator) const = 0;
};

// The setter is a template argument, which ties each alias below to one Animator method:
// Bool("Show", true) ends in SetBool with "Show" and true.
template <class T, void (Animator::*Set)(AnimatorId, T)>
struct ValueParameter final : AnimatorParameter {
    T Value;

    ValueParameter(std::string name, T value) : AnimatorParameter(std::move(name)), Value(value) {}
    void PushToAnimator(Animator& animator) const override { (animator.*Set)(Name, Value); }
};

using Bool = ValueParameter<bool, &Animator::SetBool>;
using Float = ValueParameter<float, &Animator::SetFloat>;
using Int = ValueParameter<int, &Animator::SetInteger>;

// Has a name but no value, since a trigger is only fired.
struct Trigger final : AnimatorParameter {
    using AnimatorParameter::AnimatorParameter;
    void PushToAnimator(Animator& animator) const override { animator.SetTrigger(Name); }
};

}  // namespace AnimatorUtills

namespace AnimatorHelper {

// Each reference must be non-null, as it is dereferenced; an empty span does nothing.
inline void AnimatorsSet(std::span<const Ref<Animator>> animators, const AnimatorUtills::AnimatorParameter& parameter) {
    for (const Ref<Animator>& animator : animators)
        parameter.PushToAnimator(*animator);
}

// Compares name hashes, not text, and does not look at the parameter's type.
inline bool HasParameter(const Animator& animator, AnimatorId name) {
    const auto parameters = animator.Parameters();
    return std::ranges::find(parameters, name.Hash, &AnimatorParameterInfo::NameHash) != parameters.end();
}

}  // namespace AnimatorHelper

/// Raises events as an animator enters and leaves the state that carries it.
class StateMachineCustomBehaviour : public StateMachineBehaviour {
public:
    // Subscribers learn which state was entered but not by which animator; the exit event carries
    // nothing.
    Event<const AnimatorStateInfo&> OnStateEnterEvent;
    Event<> OnStateExitEvent;

    void OnStateEnter(Animator&, const AnimatorStateInfo& state) override { OnStateEnterEvent.Raise(state); }
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { OnStateExitEvent.Raise(); }
};

}  // namespace throng
