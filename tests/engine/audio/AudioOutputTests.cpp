#include "AudioTest.h"
#include "engine/audio/AudioOutput.h"

#include <cstdlib>
#include <cstring>
#include <ranges>
#include <thread>

namespace throng {

namespace {

/// Listens to the real output through OpenAL's file writer, which runs in real time.
class AudioOutputTest : public AudioTest {
protected:
    // OpenAL reads its settings once in a process.
    static void SetUpTestSuite() {
        const std::filesystem::path settings = Folder() / "openal.conf";
        WriteFile(settings, fmt::format("[general]\ndrivers=wave\nchannels=stereo\nsample-type=int16\nfrequency={}\n"
                                        "[wave]\nfile={}\n",
                                        Rate, Recording().string()));
        setenv("ALSOFT_CONF", settings.c_str(), 1);
        unsetenv("ALSOFT_DRIVERS");
    }

    void SetUp() override {
        std::filesystem::remove_all(Recording());
        AddFile("Mix.asset", "{type: AudioMixer, groups: [{name: Loud, decibels: 6}]}");
        Boot();
    }

    static std::filesystem::path Folder() {
        static const TemporaryFolder folder;
        return folder.Path();
    }

    static std::filesystem::path Recording() { return Folder() / "heard.wav"; }

    /// Runs a frame, and gives the loudest sample of what is heard once its changes have taken effect.
    float Listen() {
        RunFrames(1);
        const auto bytesOf = [](double seconds) { return static_cast<std::size_t>(seconds * Rate) * 4; };
        const std::size_t start = std::filesystem::file_size(Recording()) / 4 * 4 + bytesOf(0.12);
        const std::size_t end = start + bytesOf(0.05);
        for (int tries = 0; tries < 1000 && std::filesystem::file_size(Recording()) < end; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));

        const std::string bytes = ReadFile(Recording()).value().substr(start, end - start);
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), bytes.size());
        return std::ranges::max(samples) / 32767.0f;
    }

private:
    static constexpr int Rate = 44100;
};

TEST_F(AudioOutputTest, WhatIsHeardFollowsTheSource) {
    ASSERT_TRUE(EngineState<AudioOutput>().Open());
    const auto source = Play(MakeTone(0.1f));
    source->SetLooping(true);
    const float full = Listen();
    EXPECT_GT(full, 0.2f);

    source->Pause();
    EXPECT_NEAR(Listen(), 0, 0.001f);
    source->SetVolume(0.5f);
    source->Resume();
    EXPECT_NEAR(Listen(), full / 2, 0.02f);
    DestroyImmediate(source->Object());
    EXPECT_NEAR(Listen(), 0, 0.001f);
}

TEST_F(AudioOutputTest, ACrowdOfOneSoundDoesNotPileUp) {
    ASSERT_TRUE(EngineState<AudioOutput>().Open());
    const auto clip = MakeTone(10, 0.05f);
    for (int i = 0; i < 30; ++i)
        Play(clip);
    EXPECT_THAT(Listen(), testing::AllOf(testing::Gt(0.02f), testing::Le(0.051f)));

    for (int i = 0; i < 60; ++i) {
        Play(clip);
        RunFrames(1);
    }
    EXPECT_LE(Listen(), 4 * 0.051f);
}

TEST_F(AudioOutputTest, TheLoudestCopyOfALoopIsHeard) {
    ASSERT_TRUE(EngineState<AudioOutput>().Open());
    const auto clip = MakeTone(0.1f);
    const auto passed = Play(clip);
    passed->SetLooping(true);
    const float full = Listen();

    const auto next = Play(clip);
    next->SetLooping(true);
    EXPECT_NEAR(Listen(), full, 0.02f);
    passed->SetVolume(0);
    EXPECT_NEAR(Listen(), full, 0.02f);
}

TEST_F(AudioOutputTest, TheRecorderMixesEachFramesTimeAndNoMore) {
    ASSERT_TRUE(EngineState<AudioOutput>().OpenRecorder());
    EXPECT_FALSE(EngineState<AudioOutput>().Open() && EngineState<AudioOutput>().OpenRecorder());
    const auto source = Play(MakeTone(0.1f));
    source->SetLooping(true);
    RunSeconds(1);
    const auto loudest = [](std::span<const std::int16_t> samples) {
        return std::ranges::max(samples | std::views::transform([](int sample) { return std::abs(sample); }));
    };
    const auto recording = EngineState<AudioOutput>().Recording();
    EXPECT_NEAR(static_cast<double>(recording.size()), 2 * AudioOutput::RecordingRate, 4);
    // A mono sound is heard from straight ahead, and so somewhat softer on each side.
    const int heard = loudest(recording.last(4410));
    EXPECT_THAT(heard, testing::AllOf(testing::Gt(0.5 * 16384), testing::Lt(0.75 * 16384)));

    source->SetOutput(Assets().Load<AudioMixer>("Mix")->FindGroup("Loud").value());
    RunSeconds(0.2f);
    EXPECT_NEAR(loudest(EngineState<AudioOutput>().Recording().last(4410)), 2 * heard, 0.02 * heard);

    source->Stop();
    RunSeconds(0.2f);
    // All that is left is the dither of the 16-bit output.
    EXPECT_LE(loudest(EngineState<AudioOutput>().Recording().last(4410)), 2);
}

TEST_F(AudioOutputTest, WithNoSoundCardTheGamePlaysOnAfterOneLine) {
    std::filesystem::create_directory(Recording());
    EXPECT_FALSE(EngineState<AudioOutput>().Open());

    const auto source = Play(MakeTone(0.1f));
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(LogLines(), testing::ElementsAre(testing::HasSubstr("No sound card")));
}

}  // namespace

}  // namespace throng
