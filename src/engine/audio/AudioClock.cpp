/*
 * Moves the playbacks on once a frame, drops those that have ended, then shows the rest to the
 * followers of OnAdvanced.
 */
#include "engine/audio/AudioClock.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

namespace throng {

AudioClock::AudioClock() {
    Engine::Current().On(FramePhase::Audio) += Bind(this, &AudioClock::Advance);
}

std::shared_ptr<Playback> AudioClock::Begin(Ref<AudioClip> clip, PlaybackSettings settings) {
    return _playbacks.emplace_back(std::make_shared<Playback>(Playback{.Clip = clip, .Settings = std::move(settings)}));
}

void AudioClock::Advance() {
    if (Engine::Current().IsPaused())
        return;

    for (const auto& playback : _playbacks)
        playback->Advance(Time::UnscaledDelta());
    std::erase_if(_playbacks, [](const auto& playback) { return playback->HasEnded(); });

    OnAdvanced.Raise(_playbacks);
    // Cleared after the event, so that followers see each new playback marked once; it starts to
    // move in the next frame that is not paused.
    for (const auto& playback : _playbacks)
        playback->IsNew = false;
}

}  // namespace throng
