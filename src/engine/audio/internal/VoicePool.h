#pragma once

#include "engine/audio/internal/OutputLimiter.h"
#include "engine/audio/internal/Voice.h"

#include <array>
#include <span>
#include <vector>

namespace throng {

/// Decides which playbacks are heard, so that a crowd that dies at once sounds like a few pops and not like a blast,
/// and how loud they all are together.
class VoicePool : public Tracked {
public:
    void Follow(std::span<const std::shared_ptr<Playback>> playbacks);

private:
    static constexpr int VoiceCount = 32;
    static constexpr int MaxVoicesPerClip = 4;
    /// Copies of a clip that start closer than this are heard as one sound, only louder.
    static constexpr double MinSecondsBetweenCopies = 0.06;
    /// How much louder a copy of a loop must be to take its voice. Near equals would swap it back and forth.
    static constexpr float LoopTakeoverRatio = 1.25f;

    bool WantsVoice(const Playback& playback) const;
    bool IsMaskedByCopy(const Playback& playback) const;
    void MakeRoomFor(const Playback& playback);
    void GiveVoice(const std::shared_ptr<Playback>& playback);
    std::shared_ptr<const ClipBuffer> BufferOf(AudioClip& clip);
    /// The loudest that the voices may sound together in the coming moments.
    float ForeseenPeak() const;

    std::vector<std::shared_ptr<const ClipBuffer>> _buffers;
    std::array<Voice, VoiceCount> _voices;
    OutputLimiter _limiter;
};

}  // namespace throng
