/*
 * Moves a playback on by real time multiplied by its pitch, and stops it if its clip is gone.
 */
#include "engine/audio/Playback.h"

#include "engine/audio/AudioClip.h"

#include <cmath>

namespace throng {

void Playback::Advance(float realSeconds) {
    if (!Clip)
        State = Status::Stopped;
    if (State != Status::Playing || IsNew)
        return;

    Seconds += realSeconds * Settings.Pitch;
    if (Seconds < Clip->Length())
        return;
    // A looping 2 s clip that reaches 2.5 s goes on from 0.5 s, so no time is lost.
    if (Settings.IsLooping)
        Seconds = std::fmod(Seconds, Clip->Length());
    else
        State = Status::Finished;
}

}  // namespace throng
