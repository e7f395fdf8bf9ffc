/*
 * Ties a sound's data fields to its members and checks that its fade can end. The current pitch is
 * left out, being run-time state.
 */
#include "framework/audio/AudioSystemUnit.h"

#include "engine/audio/AudioClip.h"

namespace throng {

void AudioSystemUnit::Describe(Fields& fields) {
    fields("clips", Clips);
    fields("isLoop", IsLoop);
    fields("volume", Volume);
    fields("isSaveStop", IsSaveStop);
    fields("stopFactor", StopFactor);
    fields("replace", Replace);
    fields("hasPitch", HasPitch);
    fields("pitchStartValue", PitchStartValue);
    fields("pitchMaxValue", PitchMaxValue);
    fields("pitchIncreaseValue", PitchIncreaseValue);
    fields("pitchDicreasePerSecondValue", PitchDicreasePerSecondValue);
    // Without a fade the factor is not needed, so 0 is accepted then.
    fields.Require(!IsSaveStop || StopFactor > 0, "a fade with a stopFactor of 0 would never end", "stopFactor");
}

}  // namespace throng
