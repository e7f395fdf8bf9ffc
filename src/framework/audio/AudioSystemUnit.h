#pragma once

#include "engine/scene/Asset.h"

#include <vector>

namespace throng {

class AudioClip;

/// One sound of the game: its clips, and how it plays and stops.
class AudioSystemUnit : public Asset {
public:
    std::vector<Ref<AudioClip>> Clips;  ///< Each play picks one at random.
    bool IsLoop = false;
    float Volume = 1;
    bool IsSaveStop = true;        ///< Stopping fades the sound out.
    float StopFactor = 0.2f;       ///< The share of the volume that a fade takes away each frame.
    Ref<AudioSystemUnit> Replace;  ///< Playing this unit stops one source of that one.

    /// The pitch rises with each play, and sinks back in between.
    bool HasPitch = false;
    float PitchStartValue = 0;
    float PitchMaxValue = 4;
    float PitchIncreaseValue = 0.5f;
    float PitchDicreasePerSecondValue = 1;

    void Describe(Fields& fields) override;

    float PitchValue() const { return _pitchValue; }
    void SetPitchValue(float value) { _pitchValue = Clamp(value, PitchStartValue, PitchMaxValue); }
    void ResetPitch() { _pitchValue = std::min(PitchStartValue, PitchMaxValue); }

private:
    float _pitchValue = 0;
};

}  // namespace throng
