#pragma once

namespace throng {

class TimelineDirector;

/// Makes a timeline's sound obey the player's switches. With `withRebuilding`, the change is heard at once.
namespace TimelineUtils {

void SwitchMuting(TimelineDirector& director, bool isMuted, bool withRebuilding = true);
void SwitchEnablingLikeSfx(TimelineDirector& director, bool withRebuilding = true);
/// Follows the music's switch.
void SwitchEnablingLikeAudio(TimelineDirector& director, bool withRebuilding = true);

}  // namespace TimelineUtils

}  // namespace throng
