#pragma once

#include "engine/base/Tracked.h"

#include <memory>

namespace throng {

class SoundCard;
class VoicePool;

/// Makes the playbacks heard. Nothing is until the app calls `EngineState<AudioOutput>().Open()`.
class AudioOutput : public Tracked {
public:
    AudioOutput();
    ~AudioOutput() override;

    /// With no sound card it logs one line and gives false, and the game plays silently.
    bool Open();
    bool IsOpen() const { return _card != nullptr; }

private:
    std::unique_ptr<SoundCard> _card;
    std::unique_ptr<VoicePool> _voices;
};

}  // namespace throng
