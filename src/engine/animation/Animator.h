#pragma once

#include "engine/animation/AnimatedPose.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/PhaseList.h"

#include <span>

namespace throng {

class Renderer;

enum class AnimatorCullingMode {
    AlwaysAnimate,
    CullPose,        ///< While unseen, states and events go on but nothing moves.
    CullCompletely,  ///< While unseen, it stands still.
};

/// Plays a controller's clips on its object and those below. Switched off, or on an inactive object, it leaves the pose
/// alone and keeps its state, its parameters and its pending triggers; every method works then too.
class Animator : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<AnimatorController> Controller() const { return _controller; }
    /// Starts over, with new parameters and behaviours.
    void SetController(Ref<AnimatorController> controller);

    // A parameter that the controller lacks reads as 0, and writing it does nothing.
    std::span<const AnimatorParameterInfo> Parameters() const;
    /// It stays set until a transition uses it up.
    void SetTrigger(AnimatorId id) { SetValue(id, 1); }
    void ResetTrigger(AnimatorId id) { SetValue(id, 0); }
    void SetBool(AnimatorId id, bool value) { SetValue(id, value ? 1 : 0); }
    void SetFloat(AnimatorId id, float value) { SetValue(id, value); }
    void SetInteger(AnimatorId id, int value) { SetValue(id, value); }
    bool GetBool(AnimatorId id) const { return GetValue(id) != 0; }
    float GetFloat(AnimatorId id) const { return static_cast<float>(GetValue(id)); }
    int GetInteger(AnimatorId id) const { return ToInt(GetValue(id)); }

    /// Makes this animator alone play `clip` wherever its controller has the clip of that name; null undoes it.
    void OverrideClip(std::string_view name, Ref<AnimationClip> clip);
    Ref<AnimationClip> ClipOverride(std::string_view name) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    bool IsUnscaled() const { return _isUnscaled; }
    void SetUnscaled(bool isUnscaled) { _isUnscaled = isUnscaled; }
    AnimatorCullingMode CullingMode() const { return _cullingMode; }
    void SetCullingMode(AnimatorCullingMode mode) { _cullingMode = mode; }

    /// Goes to a state whatever its transitions say. The pose follows at the next update.
    void Play(std::string_view state, float normalizedTime = 0);
    void CrossFade(std::string_view state, float seconds);
    /// The state that it is in, or is fading into.
    AnimatorStateInfo CurrentState() const;
    bool IsInTransition() const { return _fadeDuration > 0; }
    /// Advances and poses at once, seen or not; 0 only takes a transition that is due and writes the pose.
    void Evaluate(float seconds = 0);
    /// Goes back to the start state, with all parameters cleared.
    void Restart();

    /// How fast its object moved through the world between its last two updates.
    Vector3 Velocity() const { return _velocity; }

    /// This animator's own state behaviours of a class.
    template <class T>
    std::vector<Ref<T>> GetBehaviours() {
        Prepare();
        std::vector<Ref<T>> found;
        for (const OwnBehaviour& own : _behaviours) {
            if (T* behaviour = dynamic_cast<T*>(own.Behaviour.get()))
                found.push_back(behaviour);
        }
        return found;
    }

private:
    using List = PhaseList<Animator, FramePhase::Animation>;
    friend List;

    /// A state being played.
    struct Playback {
        int State = -1;
        Ref<AnimationClip> Clip;
        int Binding = -1;
        double Time = 0;  ///< In plays of the clip.
        bool HasAdvanced = false;
    };

    struct OwnBehaviour {
        int State;
        std::shared_ptr<StateMachineBehaviour> Behaviour;
    };

    using BehaviourCallback = void (StateMachineBehaviour::*)(Animator&, const AnimatorStateInfo&);

    void OnEnable() override;

    void Prepare();
    double GetValue(AnimatorId id) const;
    void SetValue(AnimatorId id, double value);

    void Tick();
    void MeasureVelocity(float seconds);
    bool IsSeen();
    void Advance(float seconds);
    void AdvancePlayback(Playback& playback, float seconds) const;
    double PhaseOf(const Playback& playback) const;
    void SendEvents(const AnimationClip& clip, double from, double to, bool includesStart);
    void TakeDueTransition();
    bool IsDue(const AnimatorTransition& transition) const;
    void Enter(int state, float fadeSeconds, float normalizedTime = 0);
    void EnterByName(std::string_view state, float fadeSeconds, float normalizedTime);
    void EndFade();
    void ChooseClip(Playback& playback);
    void BlendPose();
    AnimatorStateInfo InfoOf(const Playback& playback) const;
    void Notify(Playback playback, BehaviourCallback callback);

    Ref<AnimatorController> _controller;
    float _speed = 1;
    bool _isUnscaled = false;
    AnimatorCullingMode _cullingMode = AnimatorCullingMode::AlwaysAnimate;
    std::map<std::string, Ref<AnimationClip>, std::less<>> _overrides;

    AnimatedPose _pose;
    std::vector<double> _values;
    std::vector<OwnBehaviour> _behaviours;
    Playback _current;
    Playback _previous;  ///< What is being faded out.
    float _fadeTime = 0;
    float _fadeDuration = 0;
    bool _fadesFromFrozenPose = false;  ///< A fade that cuts into another starts from the blend at that moment.
    bool _isPrepared = false;
    bool _isListed = false;
    std::uint32_t _entryCount = 0;  ///< Tells whether a callback has changed the state.

    std::vector<Ref<Renderer>> _renderers;
    std::optional<std::int64_t> _lastFrame;
    Vector3 _lastPosition;
    Vector3 _velocity;
};

}  // namespace throng
