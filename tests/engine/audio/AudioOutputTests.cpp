/*
 * Plays generated tones and measures the peak of what comes out, along two paths. With Open,
 * OpenAL writes a stereo file in real time, and Listen waits on the wall clock until that file has
 * grown far enough. With OpenRecorder the mix is kept in memory and grows with the engine's
 * frames, so LoudestOfLast can read it as soon as RunSeconds returns. The settings must be in
 * place before the first Open, and the old recording is cleared before the engine boots.
 */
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
        // A driver list in the environment would win over the one in the settings file.
        unsetenv("ALSOFT_DRIVERS");
    }

    void SetUp() override {
        // The test without a sound card leaves a folder at this path, so removing a plain file
        // would not be enough.
        std::filesystem::remove_all(Recording());
        // 6 dB is a factor of 10^(6/20), about 1.995, which the recorder's test uses to double a
        // level.
        AddFile("Mix.asset", "{type: AudioMixer, groups: [{name: Loud, decibels: 6}]}");
        Boot();
    }

    static std::filesystem::path Folder() {
        static const TemporaryFolder folder;
        return folder.Path();
    }

    static std::filesystem::path Recording() { return Folder() / "heard.wav"; }

    /// Of the recorder's.
    static int LoudestOfLast(double seconds) {
        const auto samples = EngineState<AudioOutput>().Recording();
        // Two samples, left and right, make one moment. The minimum keeps last() from asking for
        // more than has been recorded.
        const auto count = std::min(samples.size(), static_cast<std::size_t>(2 * seconds * AudioOutput::RecordingRate));
        // The sample is widened to int first, since 32768 does not fit in 16 bits.
        return std::ranges::max(samples.last(count) |
                                std::views::transform([](int sample) { return std::abs(sample); }));
    }

    /// Runs a frame, and gives the loudest sample of what is heard once its changes have taken effect.
    float Listen() {
        RunFrames(1);
        // Four bytes are one 16-bit sample for each of the two sides.
        const auto bytesOf = [](double seconds) { return static_cast<std::size_t>(seconds * Rate) * 4; };
        // Starts on a multiple of four bytes, then skips 0.12 s so that sound mixed before the
        // frame's changes is not measured.
        const std::size_t start = std::filesystem::file_size(Recording()) / 4 * 4 + bytesOf(0.12);
        const std::size_t end = start + bytesOf(0.05);
        // Gives up after 1000 waits of 10 ms. If the file has not even reached the start by then,
        // substr throws and the test fails.
        for (int tries = 0; tries < 1000 && std::filesystem::file_size(Recording()) < end; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));

        const std::string bytes = ReadFile(Recording()).value().substr(start, end - start);
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), bytes.size());
        // Looks at positive samples alone, which is enough for a sine that swings equally both
        // ways.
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
    // Set while paused, so the new volume has to be in force when the sound resumes.
    source->SetVolume(0.5f);
    source->Resume();
    EXPECT_NEAR(Listen(), full / 2, 0.02f);
    DestroyImmediate(source->Object());
    EXPECT_NEAR(Listen(), 0, 0.001f);
}

TEST_F(AudioOutputTest, ACrowdOfOneSoundDoesNotPileUp) {
    ASSERT_TRUE(EngineState<AudioOutput>().Open());
    // Added up, thirty copies in step would reach 30 * 0.05 = 1.5, beyond full scale. The peak has
    // to stay at that of one copy.
    const auto clip = MakeTone(10, 0.05f);
    for (int i = 0; i < 30; ++i)
        Play(clip);
    EXPECT_THAT(Listen(), testing::AllOf(testing::Gt(0.02f), testing::Le(0.051f)));

    // Started a frame apart, the copies are no longer in step. The bound allows four times one
    // copy's level, 0.204, however many play.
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
    // The copy that was heard first falls mute, and the other has to take its place at full level.
    passed->SetVolume(0);
    EXPECT_NEAR(Listen(), full, 0.02f);
}

TEST_F(AudioOutputTest, TheRecorderMixesEachFramesTimeAndNoMore) {
    ASSERT_TRUE(EngineState<AudioOutput>().OpenRecorder());
    EXPECT_FALSE(EngineState<AudioOutput>().OpenRecorder());
    const auto source = Play(MakeTone(0.1f, 0.25f));
    source->SetLooping(true);
    RunSeconds(1);
    // One second holds RecordingRate samples for each side. The margin of 4 is two moments of
    // stereo.
    EXPECT_NEAR(static_cast<double>(EngineState<AudioOutput>().Recording().size()), 2 * AudioOutput::RecordingRate, 4);
    // A mono sound is heard whole on both sides.
    EXPECT_NEAR(LoudestOfLast(0.1), 0.25 * 32767, 100);

    // 0.25 * 1.995 is about 0.499, within the margin around 0.5. Only the last half of the 0.2 s
    // is measured, after the change has settled.
    source->SetOutput(Assets().Load<AudioMixer>("Mix")->FindGroup("Loud").value());
    RunSeconds(0.2f);
    EXPECT_NEAR(LoudestOfLast(0.1), 0.5 * 32767, 200);

    source->Stop();
    RunSeconds(0.2f);
    // All that is left is the dither of the 16-bit output.
    EXPECT_LE(LoudestOfLast(0.1), 2);
}

TEST_F(AudioOutputTest, SoundsThatMeetStayBelowTheCeilingAndTheRestComesBackAfterThem) {
    ASSERT_TRUE(EngineState<AudioOutput>().OpenRecorder());
    // Peaks near 0.04 * 32767 = 1311, so the 2% allowed at the end is about 26.
    const auto bed = Play(MakeTone(0.1f, 0.04f));
    bed->SetLooping(true);
    RunSeconds(0.5f);
    const int alone = LoudestOfLast(0.1);

    // In step, and together more than twice full scale.
    for (int i = 0; i < 3; ++i)
        Play(MakeTone(0.3f, 0.7f));
    // The three tones sum to 2.1 times full scale, yet the peak has to lie between 0.8 and 0.89 of
    // it. They end here, and the next half second lets the level recover.
    RunSeconds(0.3f);
    EXPECT_THAT(LoudestOfLast(0.3), testing::AllOf(testing::Gt(0.8 * 32767), testing::Lt(0.89 * 32767)));
    RunSeconds(0.5f);
    EXPECT_NEAR(LoudestOfLast(0.1), alone, 0.02 * alone);
}

TEST_F(AudioOutputTest, WithNoSoundCardTheGamePlaysOnAfterOneLine) {
    // A folder where the recording should go keeps the file writer from opening it, which stands
    // for a missing sound card.
    std::filesystem::create_directory(Recording());
    EXPECT_FALSE(EngineState<AudioOutput>().Open());

    const auto source = Play(MakeTone(0.1f));
    EXPECT_TRUE(source->IsPlaying());
    // The 0.1 s tone still has to run out, so a source's time cannot depend on an open output.
    RunSeconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(LogLines(), testing::ElementsAre(testing::HasSubstr("No sound card")));
}

}  // namespace

}  // namespace throng
