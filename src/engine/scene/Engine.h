#pragma once

#include "engine/base/Event.h"
#include "engine/data/TypeRegistry.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace throng {

class AssetDatabase;
class Device;
class EngineSettings;
class SceneManager;

struct EngineOptions {
    std::vector<std::filesystem::path> AssetRoots;
    std::shared_ptr<Device> Platform;
    std::function<void(TypeRegistry&)> RegisterTypes;
    std::uint64_t Seed = 1;
    /// A game that a player runs cannot go on with a file that it needs damaged: it ends, rather than wait for
    /// what will never load. Tests and checks leave it off, so that they can see every fault.
    bool EndsOnDamagedFiles = false;
};

/// The fault of a file that the game cannot do without, which a game that ends on damaged files ends with. It has
/// been logged already.
class DamagedFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The places in a frame at which the engine's systems work, in order.
enum class FramePhase {
    Input,
    BeforePhysicsStep,  ///< For each step that is due, before the components' FixedUpdate.
    PhysicsStep,        ///< For each step that is due, after the components' FixedUpdate.
    AfterPhysics,       ///< Once a frame. Start, Update, routines and tasks follow.
    Tweens,
    Animation,
    AfterAnimation,  ///< For what overrules an animated pose.
    Particles,       ///< LateUpdate follows.
    Layout,
    Audio,
    Draw,  ///< End-of-frame routines and destruction follow.
};

/// Owns everything that a run of the game consists of. There is one at a time, and a new one starts from nothing.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Frees objects, then assets, then states in reverse order of creation. It runs no callbacks, as if killed.
    ~Engine();

    static Engine& Current();

    void RunFrame(float realSeconds);
    /// Tells the components, if it is a change.
    void SetPaused(bool isPaused);
    bool IsPaused() const { return _isPaused; }
    /// Sends pause and then quit, as a phone does.
    void Quit();
    bool HasQuit() const { return _hasQuit; }

    /// A file that the game needs cannot be read: `fault` names it and says why. It is logged as an error; a game
    /// that ends on damaged files logs each fault once, and ends at the end of this frame, with the first one.
    void ReportDamagedFile(const std::string& fault);
    /// Throws DamagedFileError, in a game that ends on damaged files and has had one.
    void ThrowIfDamaged() const;

    /// A system is an EngineState that subscribes here when it is made, so one that nobody uses costs nothing.
    Event<>& On(FramePhase phase);
    /// For systems; raised after the components have been told.
    Event<bool> OnPauseChanged;

    Device& GetDevice() const { return *_device; }
    TypeRegistry& Types() { return _types; }
    const EngineSettings& Settings() const { return *_settings; }

    template <class T>
    T& State() {
        static const std::size_t index = NewStateIndex();
        if (index >= _states.size() || !_states[index])
            AddState(index, std::make_shared<T>());
        return *static_cast<T*>(_states[index]);
    }

private:
    friend AssetDatabase& Assets();
    friend SceneManager& Scenes();

    static std::size_t NewStateIndex();
    void AddState(std::size_t index, std::shared_ptr<void> state);
    void RunPhase(FramePhase phase);
    void RunPhysicsSteps();

    std::shared_ptr<Device> _device;
    TypeRegistry _types;
    std::unique_ptr<AssetDatabase> _assets;
    std::unique_ptr<SceneManager> _scenes;
    Ref<EngineSettings> _settings;
    std::vector<Event<>> _phases;
    std::vector<void*> _states;
    std::vector<std::shared_ptr<void>> _ownedStates;
    bool _isPaused = false;
    bool _hasQuit = false;
    bool _endsOnDamagedFiles = false;
    std::optional<std::string> _damage;
    std::set<std::string> _damages;
};

/// The current engine's one T, made on first use. This is where systems, singletons and all "static" state live.
template <class T>
T& EngineState() {
    return Engine::Current().State<T>();
}

inline Device& CurrentDevice() {
    return Engine::Current().GetDevice();
}

}  // namespace throng
