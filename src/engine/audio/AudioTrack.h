#pragma once

#include "engine/animation/Timeline.h"
#include "engine/audio/Playback.h"

namespace throng {

/// A timeline's track that plays a sound.
class AudioTrack : public TimelineTrack {
public:
    void Describe(Fields& fields) override;
    float EndTime() const override;
    std::unique_ptr<TimelinePlayback> CreatePlayback(SceneObject& director) const override;

private:
    Ref<AudioClip> _clip;
    PlaybackSettings _settings;
};

}  // namespace throng
