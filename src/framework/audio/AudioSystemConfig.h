#pragma once

#include "engine/audio/AudioMixer.h"

namespace throng {

/// The settings of one sound channel. Channels that name the same mixer share one volume.
class AudioSystemConfig : public Asset {
public:
    void Describe(Fields& fields) override {
        fields("isMainSystem", _isMainSystem);
        fields("defaultAvailability", _defaultAvailability);
        fields("mixer", _mixer);
    }

    bool IsMainSystem() const { return _isMainSystem; }
    /// Whether the channel is on until the player first switches it.
    bool DefaultAvailability() const { return _defaultAvailability; }
    Ref<AudioMixer> Mixer() const { return _mixer; }

private:
    bool _isMainSystem = false;
    bool _defaultAvailability = true;
    Ref<AudioMixer> _mixer;
};

}  // namespace throng
