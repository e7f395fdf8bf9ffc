#pragma once

#include "engine/base/Tracked.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace throng {

class SoundCard;
class VoicePool;

/// Makes the playbacks heard. Nothing is until the app calls `EngineState<AudioOutput>().Open()`.
class AudioOutput : public Tracked {
public:
    static constexpr int RecordingRate = 44100;

    AudioOutput();
    ~AudioOutput() override;

    /// With no sound card it logs one line and gives false, and the game plays silently.
    bool Open();
    /// In place of a sound card: the same mixer, run at the end of each frame for that frame's time, keeping what it
    /// makes. A tool thus hears what a player would, however fast or slow the frames go. False if OpenAL cannot.
    bool OpenRecorder();
    bool IsOpen() const { return _card != nullptr; }
    /// Since OpenRecorder: interleaved 16-bit stereo at RecordingRate.
    std::span<const std::int16_t> Recording() const { return _recording; }

private:
    void FollowClock();
    void Record();

    std::unique_ptr<SoundCard> _card;
    std::unique_ptr<VoicePool> _voices;
    std::vector<std::int16_t> _recording;
    double _unrecordedSeconds = 0;
};

}  // namespace throng
