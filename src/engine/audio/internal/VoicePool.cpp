/*
 * Shares a fixed set of voices among the playbacks, once per call of Follow. Voices first catch up
 * with their playbacks, which may free some, then playbacks that deserve a voice get one. Last,
 * the limiter sets the listener's gain from the foreseen peak, and the new voices start together.
 */
#include "engine/audio/internal/VoicePool.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace throng {

void VoicePool::Follow(std::span<const std::shared_ptr<Playback>> playbacks) {
    for (Voice& voice : _voices)
        voice.Follow(Time::UnscaledDelta());
    // A voice shares ownership of its buffer, so one that is dropped here lasts until the last
    // voice lets go of it.
    std::erase_if(_buffers, [](const auto& buffer) { return !buffer->Clip(); });

    for (const auto& playback : playbacks) {
        if (WantsVoice(*playback))
            GiveVoice(playback);
    }
    // The card mixes on its own, so the new voices are heard only once the gain has been lowered for them.
    const float volume = AudioListener::HeardVolume();
    // The limiter is given the peak with the volume already in it, since that is what reaches the
    // output.
    alListenerf(AL_GAIN, volume * _limiter.Follow(volume * ForeseenPeak(), Time::UnscaledDelta()));
    for (Voice& voice : _voices)
        voice.PlayIfStarting();
}

float VoicePool::ForeseenPeak() const {
    std::array<float, OutputLimiter::StretchCount> stretches{};
    for (const Voice& voice : _voices)
        voice.AddLoudest(stretches, OutputLimiter::StretchSeconds, OutputLimiter::SlackSeconds);
    return std::ranges::max(stretches);
}

// A short sound that finds no voice at its start stays unheard. A loop waits for one, or takes over from a fainter
// copy of itself.
bool VoicePool::WantsVoice(const Playback& playback) const {
    if (playback.State != Playback::Status::Playing || playback.Gain() <= 0)
        return false;
    if (!playback.Settings.IsLooping)
        return playback.IsNew && !IsMaskedByCopy(playback);
    // With a ratio of 1.25, a copy at gain 0.4 keeps its voice from one at 0.45 but loses it to
    // one at 0.6.
    return std::ranges::none_of(_voices, [&](const Voice& voice) {
        const Playback* copy = voice.Heard();
        return copy && copy->Clip == playback.Clip && copy->Gain() * LoopTakeoverRatio >= playback.Gain();
    });
}

bool VoicePool::IsMaskedByCopy(const Playback& playback) const {
    // A copy that got its voice earlier in the same Follow counts already. Seconds is a place in
    // the clip, so the limit grows with pitch: at pitch 2, 0.06 seconds of hearing cover 0.12 of
    // the clip.
    return std::ranges::any_of(_voices, [&](const Voice& voice) {
        const Playback* copy = voice.Heard();
        return copy && copy->Clip == playback.Clip && !copy->HasEnded() &&
               copy->Seconds < MinSecondsBetweenCopies * copy->Settings.Pitch;
    });
}

void VoicePool::MakeRoomFor(const Playback& playback) {
    int copies = 0;
    Voice* furthest = nullptr;
    for (Voice& voice : _voices) {
        if (!voice.Heard() || voice.Heard()->Clip != playback.Clip)
            continue;
        ++copies;
        if (!furthest || voice.Heard()->Seconds > furthest->Heard()->Seconds)
            furthest = &voice;
    }
    // Reaching the limit takes at least one copy, so furthest is set here. Voices that are fading
    // out already are not counted.
    if (copies >= (playback.Settings.IsLooping ? 1 : MaxVoicesPerClip))
        furthest->FadeOut();
}

void VoicePool::GiveVoice(const std::shared_ptr<Playback>& playback) {
    // The free voice is sought first, so that no copy fades out for a playback that cannot be
    // heard. A voice that MakeRoomFor fades is not free until its fade is over.
    const auto voice = std::ranges::find_if(_voices, &Voice::IsFree);
    if (voice == _voices.end())
        return;
    MakeRoomFor(*playback);
    voice->Start(playback, BufferOf(*playback->Clip));
}

std::shared_ptr<const ClipBuffer> VoicePool::BufferOf(AudioClip& clip) {
    const auto known = std::ranges::find(_buffers, Ref(clip), &ClipBuffer::Clip);
    return known != _buffers.end() ? *known : _buffers.emplace_back(std::make_shared<ClipBuffer>(clip));
}

}  // namespace throng
