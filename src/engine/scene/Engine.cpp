/*
 * Builds one run of the game, drives it frame by frame and takes it down again. RunFrame fixes the
 * order in which phases, component ticks, routines and tasks follow each other. Systems are
 * states, made on first use, that join a frame by subscribing to a phase through On. A standard
 * exception from a guarded callback or a phase is logged and the frame goes on, while a damaged
 * file is only recorded and ends the game from ThrowIfDamaged.
 */
#include "engine/scene/Engine.h"

#include "engine/base/Log.h"
#include "engine/base/ScopeExit.h"
#include "engine/device/Device.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/EngineSettings.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneTypes.h"
#include "engine/scene/internal/Clock.h"
#include "engine/scene/internal/ComponentTicker.h"
#include "engine/scene/internal/RoutineRunner.h"

namespace throng {

namespace {

Engine* currentEngine = nullptr;

template <class F>
void TellActiveComponents(F tell) {
    for (const Ref<Component>& component : FindComponents<Component>()) {
        // An earlier callback may have destroyed a component that is still on the list; its
        // reference is then null.
        if (component)
            RunGuarded(component->Object(), [&] { tell(*component); });
    }
}

}  // namespace

// Draw has to stay the last phase, because it sizes the table that On indexes: it is number 10,
// which gives 11 slots.
Engine::Engine(EngineOptions options)
    : _device(std::move(options.Platform)),
      _phases(static_cast<std::size_t>(FramePhase::Draw) + 1),
      _endsOnDamagedFiles(options.EndsOnDamagedFiles) {
    if (currentEngine)
        throw std::logic_error("there is an engine already");
    RegisterSceneTypes(_types);
    if (options.RegisterTypes)
        options.RegisterTypes(_types);

    // Set before the rest is built, because Random() below already finds this engine through
    // Current().
    currentEngine = this;
    // A constructor that throws gets no destructor call, so this takes the pointer back while
    // _settings is still null. Otherwise Current() would give a dead engine and no new one could
    // be made.
    const ScopeExit stepDownIfUnfinished([this] {
        if (!_settings)
            currentEngine = nullptr;
    });
    State<TaskQueue>();
    Random() = RandomSource(options.Seed);
    _assets = std::make_unique<AssetDatabase>(std::move(options.AssetRoots), _types);
    _scenes = std::make_unique<SceneManager>();
    _settings = _assets->TryLoad<EngineSettings>(EngineSettings::AssetName);
    // Missing settings and faulty ones both come back as null, and the defaults take their place.
    if (!_settings)
        _settings = _assets->Create<EngineSettings>();
    Time::SetFixedDelta(_settings->FixedDelta);
    Time::SetMaximumDelta(_settings->MaximumDelta);
}

Engine::~Engine() {
    State<TaskQueue>().Abandon();
    State<RoutineRunner>().Clear();
    _scenes.reset();
    _assets->Clear();
    while (!_ownedStates.empty()) {
        // The state leaves both tables before its destructor runs, at the end of this pass. If
        // that destructor asks for a state that is gone, a new one is made, and the loop frees it
        // too.
        const std::shared_ptr<void> state = std::move(_ownedStates.back());
        _ownedStates.pop_back();
        std::ranges::replace(_states, state.get(), nullptr);
    }
    // Comes last, because the destructors that run above may still call Current().
    currentEngine = nullptr;
}

Engine& Engine::Current() {
    if (!currentEngine) [[unlikely]]
        throw std::logic_error("there is no engine");
    return *currentEngine;
}

void Engine::RunFrame(float realSeconds) {
    auto& ticker = State<ComponentTicker>();
    auto& routines = State<RoutineRunner>();

    ThrowIfDamaged();
    State<Clock>().BeginFrame(realSeconds);
    RunGuarded("The device", [&] { _device->BeginFrame(realSeconds); });
    RunPhase(FramePhase::Input);
    RunPhysicsSteps();
    ticker.RunStarts();
    ticker.RunUpdates();
    routines.RunFrame();
    State<TaskQueue>().ResumeReady();
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Animation);
    RunPhase(FramePhase::AfterAnimation);
    RunPhase(FramePhase::Particles);
    // What was made during this frame is started before it is first drawn.
    ticker.RunStarts();
    ticker.RunLateUpdates();
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Audio);
    RunPhase(FramePhase::Draw);
    routines.RunEndOfFrame();
    _scenes->CollectGarbage();
    ThrowIfDamaged();
}

void Engine::ReportDamagedFile(const std::string& fault) {
    // The game ends with the first; what asks for the same file again before then is not told again.
    if (_endsOnDamagedFiles && !_damages.insert(fault).second)
        return;
    Log::Error("{}", fault);
    if (_endsOnDamagedFiles && !_damage)
        _damage = fault;
}

void Engine::ThrowIfDamaged() const {
    // RunFrame calls this outside its guards: this is a std::exception, which RunGuarded or
    // RunPhase would log and swallow.
    if (_damage)
        throw DamagedFileError(*_damage);
}

void Engine::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) == isPaused)
        return;
    TellActiveComponents([&](Component& component) { component.OnApplicationPause(isPaused); });
    RunGuarded("Pausing", [&] { OnPauseChanged.Raise(isPaused); });
}

void Engine::Quit() {
    if (std::exchange(_hasQuit, true))
        return;
    // In a game that is paused already this does nothing, and only the quit message goes out.
    SetPaused(true);
    TellActiveComponents([](Component& component) { component.OnApplicationQuit(); });
}

Event<>& Engine::On(FramePhase phase) {
    return _phases[static_cast<std::size_t>(phase)];
}

std::size_t Engine::NewStateIndex() {
    // The count outlives the engine, as does the index that State keeps for each type, so a type
    // has the same slot in the next engine.
    static std::size_t count = 0;
    return count++;
}

void Engine::AddState(std::size_t index, std::shared_ptr<void> state) {
    // Grows but never shrinks: with 2 slots and index 4 there are then 5, and slots 2 and 3 stay
    // null until their types are asked for.
    _states.resize(std::max(_states.size(), index + 1));
    _states[index] = state.get();
    _ownedStates.push_back(std::move(state));
}

void Engine::RunPhase(FramePhase phase) {
    try {
        On(phase).Raise();
    } catch (const std::exception& error) {
        Log::Error("The frame's {} phase: {}", EnumName(phase), error.what());
    }
}

void Engine::RunPhysicsSteps() {
    // A frame may have several steps or none. Without a step there is no FixedUpdate, but
    // AfterPhysics is still raised.
    while (State<Clock>().BeginStep()) {
        RunPhase(FramePhase::BeforePhysicsStep);
        State<ComponentTicker>().RunFixedUpdates();
        RunPhase(FramePhase::PhysicsStep);
    }
    RunPhase(FramePhase::AfterPhysics);
}

AssetDatabase& Assets() {
    return *Engine::Current()._assets;
}

SceneManager& Scenes() {
    return *Engine::Current()._scenes;
}

RandomSource& Random() {
    return EngineState<RandomSource>();
}

}  // namespace throng
