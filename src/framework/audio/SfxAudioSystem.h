#pragma once

#include "framework/audio/AudioSystemBase.h"

namespace throng {

/// The channel of sound effects.
class SfxAudioSystem : public AudioSystemBase<SfxAudioSystem> {
public:
    std::string_view Key() const override { return "sfx"; }
    std::string_view ConfigKey() const override { return "Sfx"; }
};

}  // namespace throng
