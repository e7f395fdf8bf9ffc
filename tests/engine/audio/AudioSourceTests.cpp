/*
 * Checks how sources keep time and how mixer groups combine their gains, with no output opened, so
 * the results are read from the sources and groups themselves. Files are added before Boot, and
 * RunSeconds then moves the sources on.
 */
#include "AudioTest.h"

namespace throng {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(AudioTest, ASoundLastsItsLengthOverItsPitchInRealTime) {
    Boot();
    // Game time stands still from here, so only real time can move the sounds on.
    Time::SetScale(0);
    const auto plain = Play(MakeTone(1)), high = Play(MakeTone(1)), loop = Play(MakeTone(0.3f));
    high->SetPitch(2);
    loop->SetLooping(true);

    // At pitch 2 the one-second tone lasts 0.5 s and is over by now, while the plain one ends
    // between 0.6 and 1.1 s.
    RunSeconds(0.6f);
    EXPECT_TRUE(plain->IsPlaying());
    EXPECT_FALSE(high->IsPlaying());
    RunSeconds(0.5f);
    EXPECT_FALSE(plain->IsPlaying());
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_LT(loop->Seconds(), 0.3);

    loop->Object().SetActive(false);
    EXPECT_FALSE(loop->IsPlaying());
}

TEST_F(AudioTest, APausedSourceOrGameKeepsItsPlace) {
    Boot();
    const auto source = Play(MakeTone(1));
    RunSeconds(0.5f);
    const double place = source->Seconds();

    source->Pause();
    RunSeconds(1);
    EXPECT_FALSE(source->IsPlaying());
    source->Resume();
    // Pausing the game leaves IsPlaying true, unlike pausing the source, but neither moves the
    // place.
    Engine::Current().SetPaused(true);
    RunSeconds(1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Seconds(), place);
}

TEST_F(AudioTest, AGroupIsAsLoudAsItAndItsParentsAllow) {
    AddFile("Mix.asset", R"(
        type: AudioMixer
        groups: [{name: Master, parameter: Level}, {name: Steps, parent: Master, decibels: -20}])");
    AddFile("Cycle.asset", "{type: AudioMixer, groups: [{name: A, parent: B}, {name: B, parent: A}]}");
    Boot();
    const auto mixer = Assets().Load<AudioMixer>("Mix");
    // Part of the name is enough to find the group Steps.
    const AudioMixerGroup steps = mixer->FindGroup("Step").value();

    EXPECT_TRUE(mixer->SetDecibels("Level", -20));
    // -20 dB is a factor of 0.1, and the parent's -20 dB another: 0.1 * 0.1 = 0.01.
    EXPECT_FLOAT_EQ(steps.Gain(), 0.01f);
    mixer->SetDecibels("Level", AudioMixer::SilentDecibels);
    EXPECT_EQ(steps.Gain(), 0);
    EXPECT_FALSE(mixer->SetDecibels("Other", 0));

    // A parent has to come before its children in the list, which a cycle can never satisfy.
    EXPECT_FALSE(Assets().Load<AudioMixer>("Cycle"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("listed before")));
}

}  // namespace

}  // namespace throng
