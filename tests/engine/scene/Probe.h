#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"

namespace throng {

/// What the probes have been told, in order, as "Name.Callback".
struct Journal {
    std::vector<std::string> Lines;

    static void Note(std::string line) { EngineState<Journal>().Lines.push_back(std::move(line)); }
    static std::vector<std::string> Take() { return std::exchange(EngineState<Journal>().Lines, {}); }
};

/// Notes its callbacks in the Journal, and lets a test act inside them.
class Probe : public Component {
public:
    Event<std::string_view> OnCallback;

private:
    void Note(std::string_view callback) {
        Journal::Note(fmt::format("{}.{}", Name(), callback));
        OnCallback.Raise(callback);
    }

    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("Fixed"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

class EarlyProbe : public Probe {};

}  // namespace throng
