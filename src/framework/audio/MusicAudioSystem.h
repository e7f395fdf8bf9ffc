#pragma once

#include "framework/audio/AudioSystemBase.h"

namespace throng {

/// The channel of music. Switching it off pauses it, and what is asked for meanwhile starts when it is switched on.
class MusicAudioSystem : public AudioSystemBase<MusicAudioSystem> {
public:
    Event<Ref<AudioSystemAudioSource>> OnPlay;

    std::string_view Key() const override { return "audio"; }
    std::string_view ConfigKey() const override { return "Music"; }

    Ref<AudioSystemAudioSource> Play(Ref<AudioSystemUnit> unit) override;
    void StopAll() override;
    void SwitchAudioAvailability() override;

private:
    std::vector<Ref<AudioSystemUnit>> _delayedUnits;
};

}  // namespace throng
