/*
 * Connects the clock's playbacks to a sound card, or to a loopback that renders them into a
 * recording. Either way a voice pool follows the clock, and whichever opens first stays in place.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/AudioClock.h"
#include "engine/audio/internal/SoundCard.h"
#include "engine/audio/internal/VoicePool.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace throng {

// Defined here because the header only declares SoundCard and VoicePool, and their unique_ptrs
// need the full types.
AudioOutput::AudioOutput() = default;
AudioOutput::~AudioOutput() = default;

bool AudioOutput::Open() {
    if (IsOpen())
        return true;

    _card = SoundCard::Open();
    if (!_card) {
        Log::Info("No sound card was found; the game plays silently.");
        return false;
    }
    FollowClock();
    // The clock raises nothing while the engine is paused, so the card has to hear of the pause by
    // itself.
    Engine::Current().OnPauseChanged += Bind(_card.get(), &SoundCard::SetPaused);
    return true;
}

bool AudioOutput::OpenRecorder() {
    if (IsOpen())
        return false;

    _card = SoundCard::OpenLoopback(RecordingRate);
    if (!_card)
        return false;
    FollowClock();
    // After the voices have taken over the frame's changes. While the engine is paused the clock stands, and so does
    // the recording.
    EngineState<AudioClock>().OnAdvanced += Bind(this, &AudioOutput::Record);
    return true;
}

void AudioOutput::FollowClock() {
    _voices = std::make_unique<VoicePool>();
    EngineState<AudioClock>().OnAdvanced += Bind(_voices.get(), &VoicePool::Follow);
}

void AudioOutput::Record() {
    _unrecordedSeconds += Time::UnscaledDelta();
    // Whole moments only, with the rest carried over: a frame of 1/64 s is 689.0625 moments, so
    // 689 are rendered, as 1378 stereo samples.
    const auto moments = static_cast<std::size_t>(std::floor(_unrecordedSeconds * RecordingRate));
    _unrecordedSeconds -= static_cast<double>(moments) / RecordingRate;
    const std::size_t start = _recording.size();
    _recording.resize(start + 2 * moments);
    _card->Render(std::span(_recording).subspan(start));
}

}  // namespace throng
