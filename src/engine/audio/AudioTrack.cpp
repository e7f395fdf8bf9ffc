/*
 * Lets a timeline start a sound on the audio clock. The timeline decides when it begins and when
 * it is stopped; in between it runs on real time, whatever the timeline's own pace.
 */
#include "engine/audio/AudioTrack.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClock.h"
#include "engine/scene/Engine.h"

namespace throng {

namespace {

class SoundPlayback final : public TimelinePlayback {
public:
    SoundPlayback(Ref<AudioClip> clip, PlaybackSettings settings, float start)
        : _clip(clip), _settings(std::move(settings)), _start(start) {}

    void Advance(float from, float to) override {
        // A sound already begun is kept, even once it has ended, so it cannot start twice before a
        // Stop. With a start of 2 and a clip of 3 s, a step from 4 to 4.1 begins it 2 s in, and
        // one from 5 begins nothing.
        if (_sound || to < _start || from >= _start + _clip->Length())
            return;
        _sound = EngineState<AudioClock>().Begin(_clip, _settings);
        _sound->Seconds = std::max(from - _start, 0.0f);
    }

    void Stop() override {
        // The move empties _sound, so a later Advance can begin the sound anew.
        if (const auto sound = std::move(_sound); sound && !sound->HasEnded())
            sound->State = Playback::Status::Stopped;
    }

private:
    Ref<AudioClip> _clip;
    PlaybackSettings _settings;
    float _start;
    std::shared_ptr<Playback> _sound;
};

}  // namespace

void AudioTrack::Describe(Fields& fields) {
    TimelineTrack::Describe(fields);
    fields("clip", _clip);
    fields("volume", _settings.Volume);
    fields("output", _settings.Output);
    fields.Require(static_cast<bool>(_clip), "a track needs a clip", "clip");
}

float AudioTrack::EndTime() const {
    return Start + static_cast<float>(_clip->Length());
}

std::unique_ptr<TimelinePlayback> AudioTrack::CreatePlayback(SceneObject&) const {
    return std::make_unique<SoundPlayback>(_clip, _settings, Start);
}

}  // namespace throng
