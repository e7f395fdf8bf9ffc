/*
 * Turns the written keys of a clip into evenly spaced rows of values. Reading makes one KeyedTrack
 * per property of each object, with its keys sorted by time and at least one present; Sample
 * relies on both. Sample then evaluates each of the four components by itself, and only afterwards
 * converts rotations from angles to quaternions.
 */
#include "engine/animation/KeyedTrack.h"

#include "engine/base/Text.h"
#include "engine/data/Fields.h"

#include <algorithm>

namespace throng {

namespace {

using Key = KeyedTrack::Key;

/// Times that differ by less are the same moment.
constexpr float TimeTolerance = 1e-4f;

// A bool or a single number fills all four components, so the reader of a track may take whichever
// it needs. A text is read as a colour.
Vector4 ReadValue(const DataNode& node) {
    if (node.GetKind() == DataNode::Kind::Bool)
        return Vector4(node.AsBool() ? 1.0f : 0.0f);
    if (node.IsText())
        return FromData<Color>(node).Rgba();
    if (!node.IsList())
        return Vector4(FromData<float>(node));

    const std::vector<DataNode>& items = node.Items();
    if (items.size() < 2 || items.size() > 4)
        node.FailExpecting("two to four numbers");
    Vector4 value;
    for (std::size_t i = 0; i < items.size(); ++i)
        value[static_cast<int>(i)] = FromData<float>(items[i]);
    return value;
}

void ReadKeys(KeyedTrack& track, const DataNode& node) {
    for (const auto& [key, value] : node.Entries()) {
        if (key == "blend")
            track.Between = FromData<KeyedTrack::Blend>(value);
        else if (key == "shift")
            track.Shift = FromData<float>(value);
        else if (const auto time = ParseReal(key); time && *time >= 0)
            track.Keys.push_back({static_cast<float>(*time), ReadValue(value)});
        else
            value.Fail(fmt::format("expected a time in seconds, 'blend' or 'shift', found '{}'", key));
    }
    if (track.Keys.empty())
        node.Fail("a track needs a key");
    // LatestValue searches by time, so the order in the file must not matter. Keys written as
    // "0.5" and "0.50" differ as text but are one time, and are refused.
    std::ranges::sort(track.Keys, {}, &Key::Time);
    if (std::ranges::adjacent_find(track.Keys, {}, &Key::Time) != track.Keys.end())
        node.Fail("two keys have the same time");
}

KeyedTrack ReadTrack(const std::string& path, const std::string& property, const DataNode& node) {
    KeyedTrack track;
    track.Path = path;
    track.Property = property;
    track.Origin = node.Origin();
    // The new name matters beyond this point: Sample compares it with "rotation", so a "turn" is
    // converted to quaternions too.
    if (property == "offset" || property == "turn") {
        track.Property = property == "offset" ? "position" : "rotation";
        track.IsRelative = true;
    }
    // Only a default, set before ReadKeys so that a "blend" in the track can still replace it.
    if (property == "active")
        track.Between = KeyedTrack::Blend::Step;

    if (node.IsMap())
        ReadKeys(track, node);
    else
        track.Keys.push_back({0, ReadValue(node)});
    return track;
}

/// Lays the cycles before and after around the keys, so that a curve through them has no seam. Keys at both ends of
/// the cycle are one moment; where they differ, as in a full turn, each cycle goes on from the last.
std::vector<Key> WithNeighbourCycles(std::vector<Key> keys, float length) {
    // With a length of 2 and keys 0: 0 and 2: 360, the gain is 360 and the last key goes, as it
    // would share its time with the first key of the next cycle. The cycles then give -720, -360,
    // 0, 360 and 720 at -4, -2, 0, 2 and 4.
    Vector4 gain;
    if (keys.back().Time - keys.front().Time > length - TimeTolerance) {
        gain = keys.back().Value - keys.front().Value;
        keys.pop_back();
    }
    std::vector<Key> all;
    for (const float cycle : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
        for (const Key& key : keys)
            all.push_back({key.Time + cycle * length, key.Value + gain * cycle});
    }
    return all;
}

Curve CurveOfAxis(const std::vector<Key>& keys, int axis, KeyedTrack::Blend blend) {
    std::vector<Vector2> points;
    for (const Key& key : keys)
        points.emplace_back(key.Time, key.Value[axis]);
    return blend == KeyedTrack::Blend::Smooth ? Curve::Smooth(points) : Curve::Polyline(points);
}

Vector4 LatestValue(const std::vector<Key>& keys, float time) {
    // Finds the first key that is clearly later, then steps back one. The tolerance makes up for
    // rounding in the row times: with a key at 0.5, a row at 0.49995 already gets its value
    // instead of changing a row late. Before the first key, the first value holds.
    const auto next = std::ranges::upper_bound(keys, time + TimeTolerance, {}, &Key::Time);
    return (next == keys.begin() ? next : std::prev(next))->Value;
}

/// Neighbours get the same sign, so that they can be blended as plain vectors.
void ConvertToQuaternions(std::vector<Vector4>& samples) {
    Vector4 previous;
    for (Vector4& sample : samples) {
        // Converting after interpolation lets a full turn pass through its halfway angles; as
        // quaternions, its two ends would be the same rotation. A quaternion and its negative also
        // turn alike, so flipping the sign changes no pose.
        const Vector4 rotation = PackRotation(FromEuler(sample));
        previous = sample = glm::dot(rotation, previous) < 0 ? -rotation : rotation;
    }
}

}  // namespace

std::vector<Vector4> KeyedTrack::Sample(float length, bool isLooping, int intervalCount) const {
    const std::vector<Key> keys = isLooping ? WithNeighbourCycles(Keys, length) : Keys;
    const float shift = isLooping ? Repeat(Shift, length) : Shift;
    // Subtracting the shift makes keys come later: with a length of 2, four intervals and a shift
    // of 0.5, row 1 is at 0.5 and reads the keys at 0. intervalCount must be at least 1, as it is
    // the divisor.
    const auto timeOf = [&](int row) {
        return length * static_cast<float>(row) / static_cast<float>(intervalCount) - shift;
    };

    std::vector<Vector4> samples(intervalCount + 1);
    if (Between == Blend::Step) {
        for (int row = 0; row <= intervalCount; ++row)
            samples[row] = LatestValue(keys, timeOf(row));
    } else {
        for (int axis = 0; axis < Vector4::length(); ++axis) {
            const Curve curve = CurveOfAxis(keys, axis, Between);
            for (int row = 0; row <= intervalCount; ++row)
                samples[row][axis] = curve.Evaluate(timeOf(row));
        }
    }
    if (Property == "rotation")
        ConvertToQuaternions(samples);
    return samples;
}

void FieldCodec<KeyedTracks>::Read(KeyedTracks& tracks, const DataNode& node, ReadContext&) {
    tracks.All.clear();
    for (const auto& [path, properties] : node.Entries()) {
        for (const auto& [property, keys] : properties.Entries()) {
            // A null value yields no track, whereas a map without keys is an error in ReadKeys.
            if (!keys.IsNull())
                tracks.All.push_back(ReadTrack(path, property, keys));
        }
    }
}

}  // namespace throng
