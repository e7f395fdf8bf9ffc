#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorParameterInfo.h"
#include "engine/animation/StateMachineBehaviour.h"

#include <map>
#include <optional>
#include <span>

namespace throng {

/// A name in a controller, and its place in the list of states or parameters once the whole file has been read.
struct AnimatorLink {
    std::string Name;
    DataOrigin Origin;
    int Index = -1;
};

template <>
struct FieldCodec<AnimatorLink> {
    static void Read(AnimatorLink& link, const DataNode& node, ReadContext&);
};

/// Tests of parameters that must all hold: "Speed > 0.1 and not InFight".
struct AnimatorCondition {
    enum class Comparison { Equal, NotEqual, Less, Greater };
    struct Test {
        AnimatorLink Parameter;
        Comparison Compare = Comparison::NotEqual;
        float Value = 0;
    };

    std::vector<Test> Tests;

    bool Holds(std::span<const double> parameters) const;
};

template <>
struct FieldCodec<AnimatorCondition> {
    static void Read(AnimatorCondition& condition, const DataNode& node, ReadContext&);
};

/// A way into a state.
struct AnimatorTransition {
    AnimatorLink To;
    AnimatorCondition When;
    std::optional<float> ExitTime;  ///< Plays of the clip that must be over first; with no condition, 1 by default.
    float Fade = 0.1f;              ///< Seconds.

    void Describe(Fields& fields);
};

/// A clip, how it is played, and the ways on from it.
struct AnimatorState {
    Ref<AnimationClip> Clip;
    float Speed = 1;
    AnimatorLink SpeedParameter;   ///< Multiplies the speed.
    AnimatorLink OffsetParameter;  ///< Shifts a looping clip by that share of its length.
    std::vector<AnimatorTransition> Transitions;
    std::vector<std::shared_ptr<StateMachineBehaviour>> Behaviours;

    void Describe(Fields& fields);
};

/// A state machine that animators play; docs/animation.md has the format.
class AnimatorController : public Asset {
public:
    void Describe(Fields& fields) override;
    void AfterFieldsSet() override;

    const std::vector<AnimatorParameterInfo>& Parameters() const { return _parameterInfos; }
    /// -1 if there is none.
    int FindParameter(AnimatorId id) const;

    int StateCount() const { return static_cast<int>(_stateList.size()); }
    const AnimatorState& State(int index) const { return *_stateList[index]; }
    const std::string& StateName(int index) const { return _stateNames[index]; }
    /// -1 if there is none.
    int FindState(std::string_view name) const;
    int StartState() const { return _start.Index; }
    /// Transitions that are open from every state, and go before its own.
    const std::vector<AnimatorTransition>& AnyState() const { return _anyState; }

private:
    std::map<std::string, AnimatorParameterType> _parameters;
    std::map<std::string, AnimatorState> _states;
    AnimatorLink _start;
    std::vector<AnimatorTransition> _anyState;

    std::vector<AnimatorParameterInfo> _parameterInfos;
    std::vector<std::string> _stateNames;
    std::vector<const AnimatorState*> _stateList;
};

}  // namespace throng
