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
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Ref<Timeline> _timeline;
    bool _playOnEnable = true;

    std::vector<std::shared_ptr<TimelinePlayback>> _graph;
    float _time = 0;
    bool _isPlaying = false;
};

}  // namespace throng
