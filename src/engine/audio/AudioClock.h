#pragma once

#include "engine/audio/Playback.h"

#include <memory>
#include <span>
#include <vector>

namespace throng {

/// Moves every playback on by real frame time, so that the game sees the same with and without a sound card.
class AudioClock : public Tracked {
public:
    AudioClock();

    /// Raised once a frame with the playbacks that have not ended, oldest first.
    Event<std::span<const std::shared_ptr<Playback>>> OnAdvanced;

    std::shared_ptr<Playback> Begin(Ref<AudioClip> clip, PlaybackSettings settings);

private:
    void Advance();

    std::vector<std::shared_ptr<Playback>> _playbacks;
};

}  // namespace throng
