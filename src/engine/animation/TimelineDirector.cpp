/*
 * Runs a timeline by passing each frame's time step to the playbacks of its unmuted tracks. Play
 * and Stop both go through RebuildGraph, which acts on _isPlaying, so that flag must be set first.
 */
#include "engine/animation/TimelineDirector.h"

namespace throng {

void TimelineDirector::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("timeline", _timeline);
    fields("playOnEnable", _playOnEnable);
}

void TimelineDirector::Play() {
    if (!_timeline || std::exchange(_isPlaying, true))
        return;
    // RebuildGraph sets _time to 0, so it is saved here and playing begins from where it stood.
    const float time = _time;
    RebuildGraph();
    _time = time;
}

void TimelineDirector::Stop() {
    _isPlaying = false;
    RebuildGraph();
}

void TimelineDirector::RebuildGraph() {
    _time = 0;
    for (const auto& [track, playback] : _playbacks)
        playback->Stop();
    _graph.clear();
    if (!_isPlaying)
        return;
    for (const auto& track : _timeline->OutputTracks()) {
        if (!track->Muted)
            _graph.push_back(&PlaybackOf(*track));
    }
}

TimelinePlayback& TimelineDirector::PlaybackOf(const TimelineTrack& track) {
    // Each track gets one playback, kept and reused when the graph is built again.
    const auto known = std::ranges::find(_playbacks, &track, &TrackPlayback::Track);
    if (known != _playbacks.end())
        return *known->Playback;
    return *_playbacks.emplace_back(&track, track.CreatePlayback(Object())).Playback;
}

void TimelineDirector::OnEnable() {
    if (_playOnEnable)
        Play();
}

void TimelineDirector::OnDisable() {
    Stop();
}

void TimelineDirector::Update() {
    if (!_isPlaying)
        return;
    const float from = _time;
    const float to = _time += Time::Delta();
    // The size is read on every turn, so an Advance that leads to Stop, which empties _graph,
    // simply ends the loop.
    for (std::size_t i = 0; i < _graph.size(); ++i)
        _graph[i]->Advance(from, to);
    if (_time >= _timeline->Duration())
        Stop();
}

}  // namespace throng
