#pragma once

#include "engine/animation/Timeline.h"
#include "engine/scene/Component.h"

namespace throng {

/// Plays a timeline once, on scaled time.
class TimelineDirector : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Timeline> GetTimeline() const { return _timeline; }

    void Play();
    /// Goes back to time 0.
    void Stop();
    bool IsPlaying() const { return _isPlaying; }
    float PlayTime() const { return _time; }
    void SetPlayTime(float seconds) { _time = seconds; }
    /// Takes up changes to the tracks, such as muting. The time goes back to 0.
    void RebuildGraph();

private:
    struct TrackPlayback {
        const TimelineTrack* Track;
        std::unique_ptr<TimelinePlayback> Playback;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    TimelinePlayback& PlaybackOf(const TimelineTrack& track);

    Ref<Timeline> _timeline;
    bool _playOnEnable = true;

    std::vector<TrackPlayback> _playbacks;  ///< They outlast a graph, as they know the rest pose.
    std::vector<TimelinePlayback*> _graph;
    float _time = 0;
    bool _isPlaying = false;
};

}  // namespace throng
