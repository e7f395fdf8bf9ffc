/*
 * Keeps the enabled listeners in engine state, in the order in which they were enabled, and takes
 * the volume from the last. When that one is disabled, the one enabled before it decides again.
 */
#include "engine/audio/AudioListener.h"

#include "engine/scene/Engine.h"

namespace throng {

namespace {

struct EnabledListeners {
    std::vector<Ref<AudioListener>> All;
};

}  // namespace

void AudioListener::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("volume", _volume);
    fields.Require(_volume >= 0 && _volume <= 1, "volume must be from 0 to 1", "volume");
}

float AudioListener::HeardVolume() {
    const auto& listeners = EngineState<EnabledListeners>().All;
    return listeners.empty() ? 1 : listeners.back()->_volume;
}

void AudioListener::OnEnable() {
    EngineState<EnabledListeners>().All.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(EngineState<EnabledListeners>().All, Ref(this));
}

}  // namespace throng
