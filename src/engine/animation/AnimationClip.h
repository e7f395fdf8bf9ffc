#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/scene/Asset.h"

#include <string>
#include <vector>

namespace throng {

/// The keys of one value of one object, as written; docs/animation.md has the format.
struct KeyedTrack {
    enum class Blend { Smooth, Linear, Step };
    struct Key {
        float Time = 0;
        Vector4 Value;
    };

    std::string Path;
    std::string Property;
    std::vector<Key> Keys;
    Blend Between = Blend::Smooth;
    float Shift = 0;  ///< Seconds by which the keys come later, wrapping round in a looping clip.
    DataOrigin Origin;
};

/// All the tracks of a clip, written as a map of objects to maps of values.
struct KeyedTracks {
    std::vector<KeyedTrack> All;
};

template <>
struct FieldCodec<KeyedTracks> {
    static void Read(KeyedTracks& tracks, const DataNode& node, ReadContext& context);
};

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
    float _length = 0;
    bool _loop = false;
    KeyedTracks _tracks;
    std::vector<AnimationEvent> _events;

    int _intervalCount = 1;
    std::vector<Vector4> _samples;
};

}  // namespace throng
