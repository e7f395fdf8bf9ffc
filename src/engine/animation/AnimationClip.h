#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/KeyedTrack.h"
#include "engine/scene/Asset.h"

#include <vector>

namespace throng {

/// Values of objects over time, sampled once at load so that playing costs one blend for each track.
class AnimationClip : public Asset {
public:
    /// A place between two rows of samples.
    struct Cursor {
        const Vector4* Before;
        const Vector4* After;
        float Share;
    };

    void Describe(Fields& fields) override;
    void AfterFieldsSet() override;

    /// Seconds.
    float Length() const { return _length; }
    bool IsLooping() const { return _loop; }
    const std::vector<KeyedTrack>& Tracks() const { return _tracks.All; }
    /// In order of time.
    const std::vector<AnimationEvent>& Events() const { return _events; }

    /// A row has a value for each track; rotations are quaternions. The phase is 1 at the clip's end.
    Cursor At(double phase) const;

private:
    float LastTime() const;

    float _length = 0;
    bool _loop = false;
    KeyedTracks _tracks;
    std::vector<AnimationEvent> _events;

    int _intervalCount = 1;
    std::vector<Vector4> _samples;
};

}  // namespace throng
