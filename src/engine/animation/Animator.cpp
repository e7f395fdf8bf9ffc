/*
 * Plays the states of a controller on an object and those below it. Tick and Evaluate share one
 * path: Advance takes a due transition, moves the playbacks on and sends events, then BlendPose
 * mixes the clips and Apply writes the result. During a fade `_previous` runs beside `_current`;
 * otherwise it is empty. Events and behaviours run game code that may switch states in mid-step,
 * so `_entryCount` rises with each entry and restart, which lets the interrupted code notice.
 */
#include "engine/animation/Animator.h"

#include "engine/render/Renderer.h"

#include <cmath>

namespace throng {

namespace {

/// A behaviour lives in an asset, so there is nothing that its references could be turned to.
class BehaviourCloneContext final : public CloneContext {
public:
    Tracked* CloneOf(Identity) const override { return nullptr; }
    const TypeRegistry& Types() const override { return Engine::Current().Types(); }
};

/// However long a frame is, a looping clip sends the events of no more cycles than this.
constexpr double MaxEventCycles = 8;

void SendEvent(SceneObject& object, const AnimationEvent& event) {
    // By index, as a receiver may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        if (const Ref<AnimationEventReceiver> receiver =
                dynamic_cast<AnimationEventReceiver*>(object.Components()[i].get()))
            RunGuarded(object, [&] { receiver->OnAnimationEvent(event); });
    }
}

}  // namespace

void Animator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("controller", _controller);
    fields("speed", _speed);
    fields("isUnscaled", _isUnscaled);
    fields("cullingMode", _cullingMode);
    fields("overrides", _overrides);
    fields("restValues", _pose.RestValues);
}

void Animator::SetController(Ref<AnimatorController> controller) {
    _controller = controller;
    // Makes Prepare run again, since the values and behaviours match the old controller's
    // parameters and states.
    _isPrepared = false;
    _behaviours.clear();
    Restart();
}

// Leaves no state current, so the next Advance enters the start state. Behaviours are not told
// that their state was left.
void Animator::Restart() {
    std::ranges::fill(_values, 0);
    _current = _previous = {};
    _fadeDuration = 0;
    ++_entryCount;
}

std::span<const AnimatorParameterInfo> Animator::Parameters() const {
    return _controller ? _controller->Parameters() : std::span<const AnimatorParameterInfo>();
}

void Animator::OverrideClip(std::string_view name, Ref<AnimationClip> clip) {
    _overrides[std::string(name)] = clip;
    // The current state switches at once and carries on at the same share of the new clip's
    // length. A state that is fading out keeps its clip.
    ChooseClip(_current);
}

Ref<AnimationClip> Animator::ClipOverride(std::string_view name) const {
    const auto found = _overrides.find(name);
    return found == _overrides.end() ? nullptr : found->second;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    EnterByName(state, 0, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    EnterByName(state, seconds, 0);
}

AnimatorStateInfo Animator::CurrentState() const {
    return InfoOf(_current);
}

void Animator::Evaluate(float seconds) {
    Advance(seconds * _speed);
    BlendPose();
    _pose.Apply();
}

void Animator::OnEnable() {
    List::Join(*this);
}

// Runs once for each controller, at the first SetValue or Enter. Without a controller the flag
// stays unset, so a later one is still prepared.
void Animator::Prepare() {
    if (!_controller || std::exchange(_isPrepared, true))
        return;
    _values.assign(Parameters().size(), 0);
    for (int state = 0; state < _controller->StateCount(); ++state) {
        // The originals lie in the controller, which other animators may use too, so this animator
        // works on copies.
        for (const auto& original : _controller->State(state).Behaviours)
            CloneField(_behaviours.emplace_back(state, nullptr).Behaviour, original, BehaviourCloneContext());
    }
}

double Animator::GetValue(AnimatorId id) const {
    const int index = _controller && _isPrepared ? _controller->FindParameter(id) : -1;
    return index < 0 ? 0 : _values[index];
}

void Animator::SetValue(AnimatorId id, double value) {
    Prepare();
    // Unknown parameters are ignored, and so are infinities and NaN, which would otherwise spread
    // into the playback time through a speed parameter.
    if (const int index = _controller ? _controller->FindParameter(id) : -1; index >= 0 && std::isfinite(value))
        _values[index] = value;
}

void Animator::Tick() {
    const float seconds = _isUnscaled ? Time::UnscaledDelta() : Time::Delta();
    MeasureVelocity(seconds);
    // An unseen animator either stops here or, in the remaining mode, still keeps time and sends
    // events but saves the cost of the pose.
    const bool isCulled = _cullingMode != AnimatorCullingMode::AlwaysAnimate && !IsSeen();
    if (isCulled && _cullingMode == AnimatorCullingMode::CullCompletely)
        return;

    Advance(seconds * _speed);
    // An event may have handed the pose over to a ragdoll.
    if (isCulled || !IsActiveAndEnabled())
        return;
    BlendPose();
    _pose.Apply();
}

void Animator::MeasureVelocity(float seconds) {
    const Vector3 position = Object().Position();
    const Vector3 way = position - std::exchange(_lastPosition, position);
    const std::int64_t frame = Time::FrameCount();
    // After a gap in the ticks, the distance covers an unknown time, so the velocity starts again
    // from zero. In a frame of no length it keeps its last value.
    if (std::exchange(_lastFrame, frame) != frame - 1)
        _velocity = {};
    else if (seconds > 0)
        _velocity = way / seconds;
}

bool Animator::IsSeen() {
    const auto isDrawn = [](const Ref<Renderer>& renderer) { return renderer && renderer->IsActiveAndEnabled(); };
    // The children are searched again only when none of the known renderers is enabled. An object
    // without renderers counts as seen, or culling would stop it for good.
    if (std::ranges::none_of(_renderers, isDrawn))
        _renderers = Object().GetComponentsInChildren<Renderer>();
    return _renderers.empty() || std::ranges::any_of(_renderers, [](const Ref<Renderer>& renderer) {
               return renderer && renderer->IsVisible();
           });
}

void Animator::Advance(float seconds) {
    if (!_controller || _controller->StateCount() == 0)
        return;
    if (_current.State < 0)
        Enter(_controller->StartState(), 0);
    // Comes before time moves on, so a state entered here already advances in this frame.
    TakeDueTransition();

    if (IsInTransition()) {
        AdvancePlayback(_previous, seconds);
        // The absolute value lets a fade end even when the animator runs backwards.
        _fadeTime += std::abs(seconds);
        if (_fadeTime >= _fadeDuration)
            EndFade();
    }

    const double from = PhaseOf(_current);
    const bool isFirstStep = !std::exchange(_current.HasAdvanced, true);
    AdvancePlayback(_current, seconds);
    if (const AnimationClip* clip = _current.Clip.Get(); clip && !clip->Events().empty())
        SendEvents(*clip, from, PhaseOf(_current), isFirstStep);
}

void Animator::AdvancePlayback(Playback& playback, float seconds) const {
    if (playback.State < 0)
        return;
    const AnimatorState& state = _controller->State(playback.State);
    const double factor = state.SpeedParameter.Index < 0 ? 1 : _values[state.SpeedParameter.Index];
    // Time counts clip lengths, not seconds: half a second of a two-second clip adds 0.25 at
    // normal speed. A state without a clip counts as one second long.
    playback.Time += seconds * state.Speed * factor / (playback.Clip ? playback.Clip->Length() : 1);
}

double Animator::PhaseOf(const Playback& playback) const {
    if (!playback.Clip || !playback.Clip->IsLooping())
        return playback.Time;
    const int offset = _controller->State(playback.State).OffsetParameter.Index;
    // Both ends of a step use the same offset, so changing it between frames moves the pose
    // without sending the events in between.
    return playback.Time + (offset < 0 ? 0 : _values[offset]);
}

// The start is left out, as the step before has already covered it. For a looping clip with an
// event at phase 0.5, a step from 0.8 to 1.6 looks at 0.5 and 1.5 and sends only the latter. The
// first step of a state includes its start, so an event at time 0 is not lost. Playing backwards
// sends none.
void Animator::SendEvents(const AnimationClip& clip, double from, double to, bool includesStart) {
    const std::uint32_t entry = _entryCount;
    const double lastCycle = clip.IsLooping() ? std::floor(to) : 0;
    const double firstCycle = clip.IsLooping() ? std::max(std::floor(from), lastCycle - MaxEventCycles) : 0;
    for (int cycle = ToInt(firstCycle); cycle <= lastCycle; ++cycle) {
        for (const AnimationEvent& event : clip.Events()) {
            const double phase = cycle + static_cast<double>(event.Time / clip.Length());
            const bool isPassed = phase <= to && (phase > from || (includesStart && phase == from));
            // Once a receiver has caused another state to be entered, the remaining events belong
            // to a state that was left.
            if (!isPassed || entry != _entryCount)
                continue;
            SendEvent(Object(), event);
        }
    }
}

void Animator::TakeDueTransition() {
    if (_current.State < 0)
        return;
    const auto isTrigger = [this](const AnimatorCondition::Test& test) {
        return Parameters()[test.Parameter.Index].Type == AnimatorParameterType::Trigger;
    };
    // Triggers are used up only by the transition that is taken, so one that is set stays set
    // until then.
    const auto take = [&](const AnimatorTransition& transition) {
        for (const AnimatorCondition::Test& test : transition.When.Tests) {
            if (isTrigger(test))
                _values[test.Parameter.Index] = 0;
        }
        Enter(transition.To.Index, transition.Fade);
    };

    // These go before the state's own transitions. The first that is due wins, and no more than
    // one is taken in a call.
    for (const AnimatorTransition& transition : _controller->AnyState()) {
        // Only a trigger restarts the current state: a lasting condition would do so in every frame.
        if (IsDue(transition) &&
            (transition.To.Index != _current.State || std::ranges::any_of(transition.When.Tests, isTrigger)))
            return take(transition);
    }
    for (const AnimatorTransition& transition : _controller->State(_current.State).Transitions) {
        if (IsDue(transition))
            return take(transition);
    }
}

bool Animator::IsDue(const AnimatorTransition& transition) const {
    // Conditions alone act at once. With neither conditions nor an exit time, the transition waits
    // for the clip's end, at time 1. Time keeps growing while a clip loops, so an exit time once
    // reached stays reached.
    if (!transition.ExitTime && !transition.When.Tests.empty())
        return transition.When.Holds(_values);
    return _current.Time >= transition.ExitTime.value_or(1) && transition.When.Holds(_values);
}

void Animator::EnterByName(std::string_view state, float fadeSeconds, float normalizedTime) {
    if (const int index = _controller ? _controller->FindState(state) : -1; index >= 0)
        Enter(index, fadeSeconds, normalizedTime);
    else
        Log::Error("The animator of '{}' has no state '{}'", Object().Path(), state);
}

void Animator::Enter(int state, float fadeSeconds, float normalizedTime) {
    Prepare();
    // Only two playbacks are kept, so a fade that is cut short is frozen as the mix it has
    // reached, and the new fade starts from that. This must happen before the playbacks change
    // below.
    if (IsInTransition()) {
        BlendPose();
        _pose.Freeze();
    }
    _fadesFromFrozenPose = IsInTransition();

    const Playback cutShort = std::exchange(_previous, _current);
    _current = {.State = state, .Clip = nullptr, .Time = normalizedTime};
    ChooseClip(_current);
    _fadeTime = 0;
    // With no state to fade from, the new one starts at full weight.
    _fadeDuration = _previous.State < 0 ? 0 : std::max(fadeSeconds, 0.0f);
    // If Idle is fading to Run when Jump is entered with a fade, Idle is `cutShort` and exits now,
    // while Run exits when the new fade ends. Without a fade, Run is `left` and exits now as well.
    const Playback left = IsInTransition() ? Playback() : std::exchange(_previous, {});
    const std::uint32_t entry = ++_entryCount;

    // The behaviours come last, as they may change the state again.
    Notify(cutShort, &StateMachineBehaviour::OnStateExit);
    Notify(left, &StateMachineBehaviour::OnStateExit);
    // If an exit callback has entered yet another state, that entry has already sent its own
    // notice.
    if (entry == _entryCount)
        Notify(_current, &StateMachineBehaviour::OnStateEnter);
}

void Animator::EndFade() {
    _fadeDuration = 0;
    // The fade is cleared before the callbacks run, so one that enters a state finds no fade to
    // freeze.
    Notify(std::exchange(_previous, {}), &StateMachineBehaviour::OnStateExit);
}

void Animator::ChooseClip(Playback& playback) {
    if (playback.State < 0 || !_controller)
        return;
    playback.Clip = _controller->State(playback.State).Clip;
    // Overrides go by the name of the clip that the controller gives, not by that of an earlier
    // replacement.
    if (const Ref<AnimationClip> replacement = playback.Clip ? ClipOverride(playback.Clip->Name()) : nullptr)
        playback.Clip = replacement;
    playback.Binding = playback.Clip ? _pose.Bind(Object(), *playback.Clip) : -1;
}

void Animator::BlendPose() {
    if (IsInTransition() && _fadesFromFrozenPose) {
        _pose.RestoreFrozen();
    } else {
        _pose.Clear();
        if (IsInTransition())
            _pose.Sample(_previous.Binding, PhaseOf(_previous), 1);
    }
    // The older pose lies beneath at full weight: 0.1 s into a fade of 0.4 s, the current clip
    // gets 0.25.
    _pose.Sample(_current.Binding, PhaseOf(_current), IsInTransition() ? _fadeTime / _fadeDuration : 1);
}

AnimatorStateInfo Animator::InfoOf(const Playback& playback) const {
    if (playback.State < 0 || !_controller)
        return {};
    const AnimationClip* clip = playback.Clip.Get();
    return {_controller->StateName(playback.State), clip ? clip->Length() : 1, static_cast<float>(playback.Time),
            clip && clip->IsLooping()};
}

// The playback and each entry are copied, and the size is read anew, because a callback may change
// the state or set another controller, which empties the list.
void Animator::Notify(Playback playback, BehaviourCallback callback) {
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
        if (const OwnBehaviour own = _behaviours[i]; own.State == playback.State && own.Behaviour)
            RunGuarded(Object(), [&] { (*own.Behaviour.*callback)(*this, InfoOf(playback)); });
    }
}

}  // namespace throng
