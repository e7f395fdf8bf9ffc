#pragma once

#include "engine/animation/AnimationClip.h"

#include <memory>

namespace throng {

class SceneObject;

/// One director's playing of one track.
class TimelinePlayback {
public:
    virtual ~TimelinePlayback() = default;
    /// The director has moved on from one time to the other, in seconds.
    virtual void Advance(float from, float to) = 0;
    /// Ends whatever would go on by itself. Advance may follow, from any time.
    virtual void Stop() {}
};

/// A row of a timeline. The folder engine/audio adds AudioTrack.
class TimelineTrack : public Describable {
public:
    void Describe(Fields& fields) override;

    /// When its last item ends.
    virtual float EndTime() const = 0;
    virtual std::unique_ptr<TimelinePlayback> CreatePlayback(SceneObject& director) const = 0;

    /// A director takes notice when it next builds its graph.
    bool Muted = false;
    float Start = 0;  ///< Seconds.
};

/// Plays a clip on the director's object and those below it.
class AnimationTrack : public TimelineTrack {
public:
    void Describe(Fields& fields) override;
    float EndTime() const override;
    std::unique_ptr<TimelinePlayback> CreatePlayback(SceneObject& director) const override;

private:
    Ref<AnimationClip> _clip;
};

/// Tracks that play side by side.
class Timeline : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::vector<std::shared_ptr<TimelineTrack>>& OutputTracks() const { return _tracks; }
    float Duration() const;

private:
    std::vector<std::shared_ptr<TimelineTrack>> _tracks;
};

}  // namespace throng
