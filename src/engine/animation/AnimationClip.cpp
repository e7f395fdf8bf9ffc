/*
 * Checks a clip's data and turns its keyed tracks into a table of evenly spaced samples, with a
 * row for each moment and a column for each track. Describe reads the fields, AfterFieldsSet
 * builds the table from them, and At merely picks two neighbouring rows.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace throng {

namespace {

constexpr float SamplesPerSecond = 60;
constexpr float MaxLength = 600;

}  // namespace

void AnimationClip::Describe(Fields& fields) {
    fields("length", _length);
    fields("loop", _loop);
    fields("tracks", _tracks);
    fields("events", _events);
    fields.Require(_length >= 0 && _length <= MaxLength, "length must be from 0 to 600 seconds", "length");
    fields.Require(LastTime() <= (_length > 0 ? _length : MaxLength), "keys and events must lie within the length");
    fields.Require(_length > 0 || !_loop, "a looping clip needs a length", "loop");
}

void AnimationClip::AfterFieldsSet() {
    std::ranges::sort(_events, {}, &AnimationEvent::Time);
    // Without a length, the clip ends at its last key or event. If that is at 0, it lasts a
    // second, so dividing by the length stays possible.
    if (_length <= 0)
        _length = LastTime() > 0 ? LastTime() : 1;

    _intervalCount = std::max(RoundToInt(_length * SamplesPerSecond), 1);
    const std::size_t width = Tracks().size();
    // The end needs a row too: half a second makes 30 intervals and 31 rows.
    _samples.resize((_intervalCount + 1) * width);
    for (std::size_t track = 0; track < width; ++track) {
        const std::vector<Vector4> column = Tracks()[track].Sample(_length, _loop, _intervalCount);
        for (std::size_t row = 0; row < column.size(); ++row)
            _samples[row * width + track] = column[row];
    }
}

AnimationClip::Cursor AnimationClip::At(double phase) const {
    // With 30 intervals, a looping clip at phase 1.25 is at place 7.5: rows 7 and 8, share 0.5.
    const double place = (_loop ? phase - std::floor(phase) : Clamp(phase, 0.0, 1.0)) * _intervalCount;
    const int row = Clamp(ToInt(place), 0, _intervalCount);
    const auto rowAt = [this](int index) { return _samples.data() + index * Tracks().size(); };
    return {rowAt(row), rowAt(std::min(row + 1, _intervalCount)), static_cast<float>(place - row)};
}

float AnimationClip::LastTime() const {
    float last = 0;
    for (const KeyedTrack& track : Tracks())
        last = std::max(last, track.Keys.back().Time);
    for (const AnimationEvent& event : _events)
        last = std::max(last, event.Time);
    return last;
}

}  // namespace throng
