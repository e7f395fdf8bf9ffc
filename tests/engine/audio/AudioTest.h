/*
 * Gives the audio tests an engine that knows the audio types, with tones built in memory instead
 * of read from files. The tests call Boot before using either helper, and a source from Play has
 * already been started.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "support/EngineTest.h"

#include <cmath>

namespace throng {

/// An engine with sound, and tones to play on it.
class AudioTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override { RegisterAudioTypes(types); }

    // A mono sine with 100 samples to a turn, 441 Hz, peaking at sample 25: level 0.5 gives 16383.
    // Tones begin at phase zero, so those started together add up in step.
    static Ref<AudioClip> MakeTone(float seconds, float level = 0.5f) {
        constexpr int rate = 44100;
        std::vector<std::int16_t> samples(RoundToInt(seconds * rate));
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>(level * 32767 * std::sin(2 * Pi * (i % 100) / 100));
        return Assets().Create<AudioClip>(rate, 1, std::move(samples));
    }

    static Ref<AudioSource> Play(Ref<AudioClip> clip) {
        const auto source = CreateObject("Sound")->AddComponent<AudioSource>();
        source->SetClip(clip);
        source->Play();
        return source;
    }
};

}  // namespace throng
