/*
 * Describes timelines and plays their animation tracks. A track creates a ClipPlayback bound to
 * the director's object, which poses it from the times passed to Advance. The checks in the
 * Describe methods let the rest use clips and tracks without testing for null.
 */
#include "engine/animation/Timeline.h"

#include "engine/animation/AnimatedPose.h"
#include "engine/scene/SceneObject.h"

namespace throng {

namespace {

class ClipPlayback final : public TimelinePlayback {
public:
    ClipPlayback(SceneObject& root, const AnimationClip& clip, float start)
        : _binding(_pose.Bind(root, clip)), _start(start), _length(clip.Length()) {}

    void Advance(float from, float to) override {
        // A step that crosses the end still poses: with start 1 and length 2, going from 2.9 to
        // 3.1 samples at 1.05 plays, and the next step is skipped.
        if (to < _start || from > _start + _length)
            return;
        _pose.Clear();
        _pose.Sample(_binding, (to - _start) / _length, 1);
        _pose.Apply();
    }

private:
    // Must stay declared before _binding, whose initialiser calls Bind on it.
    AnimatedPose _pose;
    int _binding;
    float _start;
    float _length;
};

}  // namespace

void TimelineTrack::Describe(Fields& fields) {
    fields("muted", Muted);
    fields("start", Start);
}

void AnimationTrack::Describe(Fields& fields) {
    TimelineTrack::Describe(fields);
    fields("clip", _clip);
    fields.Require(static_cast<bool>(_clip), "a track needs a clip", "clip");
}

float AnimationTrack::EndTime() const {
    return Start + _clip->Length();
}

std::unique_ptr<TimelinePlayback> AnimationTrack::CreatePlayback(SceneObject& director) const {
    return std::make_unique<ClipPlayback>(director, *_clip, Start);
}

void Timeline::Describe(Fields& fields) {
    fields("tracks", _tracks);
    fields.Require(std::ranges::find(_tracks, nullptr) == _tracks.end(), "a track must not be null");
}

float Timeline::Duration() const {
    float duration = 0;
    for (const auto& track : _tracks)
        duration = std::max(duration, track->EndTime());
    return duration;
}

}  // namespace throng
