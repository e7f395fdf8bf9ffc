#pragma once

#include "engine/base/Math.h"
#include "engine/data/FieldCodec.h"

#include <span>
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
    bool IsRelative = false;  ///< The keys count from the rest pose.
    std::vector<Key> Keys;
    Blend Between = Blend::Smooth;
    float Shift = 0;  ///< Seconds by which the keys come later, wrapping round in a looping clip.
    DataOrigin Origin;

    /// The values at equal steps from 0 to `length`, both included. Rotations come as quaternions.
    std::vector<Vector4> Sample(float length, bool isLooping, int intervalCount) const;
};

/// All the tracks of a clip, written as a map of objects to maps of values.
struct KeyedTracks {
    std::vector<KeyedTrack> All;
};

template <>
struct FieldCodec<KeyedTracks> {
    static void Read(KeyedTracks& tracks, const DataNode& node, ReadContext& context);
};

inline Vector4 PackRotation(Quaternion rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Quaternion UnpackRotation(Vector4 value) {
    return {value.w, value.x, value.y, value.z};
}

}  // namespace throng
