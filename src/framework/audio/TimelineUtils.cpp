/*
 * Copies a mute state onto the audio tracks of a timeline. The two SwitchEnablingLike calls read
 * the sound effects' or the music's switch, invert it and pass it to SwitchMuting; tracks that are
 * not audio are left alone.
 */
#include "framework/audio/TimelineUtils.h"

#include "engine/animation/TimelineDirector.h"
#include "engine/audio/AudioTrack.h"
#include "framework/audio/MusicAudioSystem.h"
#include "framework/audio/SfxAudioSystem.h"

namespace throng {

void TimelineUtils::SwitchMuting(TimelineDirector& director, bool isMuted, bool withRebuilding) {
    for (const std::shared_ptr<TimelineTrack>& track : director.GetTimeline()->OutputTracks()) {
        if (dynamic_cast<const AudioTrack*>(track.get()))
            track->Muted = isMuted;
    }
    if (!withRebuilding)
        return;
    // The play time is read before the rebuild and put back after it, so the timeline goes on from
    // where it was.
    const float time = director.PlayTime();
    director.RebuildGraph();
    director.SetPlayTime(time);
}

void TimelineUtils::SwitchEnablingLikeSfx(TimelineDirector& director, bool withRebuilding) {
    SwitchMuting(director, !SfxAudioSystem::Instance()->IsAudioEnabled(), withRebuilding);
}

void TimelineUtils::SwitchEnablingLikeAudio(TimelineDirector& director, bool withRebuilding) {
    SwitchMuting(director, !MusicAudioSystem::Instance()->IsAudioEnabled(), withRebuilding);
}

}  // namespace throng
