/*
 * Drives the effects and music channels of a booted game and checks which pooled source a unit
 * gets, when that source falls free, and how stopping, pausing and switching off reach it. Most
 * tests build units around a one-second silent clip made in memory, so elapsed game time decides
 * when a source has finished. The channels are singletons that outlive a single call, and Restart
 * stands in for a killed app to show what is remembered. The last test instead walks the shipped
 * sounds and measures their samples.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "framework/audio/MusicAudioSystem.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/startup/GameManager.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

class AudioChannelTest : public FrameworkTest {
protected:
    void SetUp() override {
        UseShippedAssets();
        Boot();
    }

    // The clip holds 100 samples of silence at 100 a second, so a unit lasts one second. The waits
    // in the tests are chosen around that length.
    static Ref<AudioSystemUnit> MakeUnit() {
        const auto unit = Assets().Create<AudioSystemUnit>();
        unit->Clips = {Assets().Create<AudioClip>(100, 1, std::vector<std::int16_t>(100))};
        return unit;
    }

    // Reads the level back from the mixer asset rather than from the channel, so it shows what was
    // really applied. A mixer without that level makes value() throw.
    static float Level(std::string_view mixer) {
        return Assets().Load<AudioMixer>(fmt::format("Audio/Mixers/{}", mixer))->Decibels("Master").value();
    }

    static SfxAudioSystem& Sfx() { return *SfxAudioSystem::Instance(); }
    static MusicAudioSystem& Music() { return *MusicAudioSystem::Instance(); }
};

TEST_F(AudioChannelTest, ThePoolGrowsAndReusesWhatHasFinished) {
    const auto unit = MakeUnit();
    const auto first = Sfx().Play(unit);
    // No time passes between these plays, so the first source is still busy and the pool has to
    // find or make another one for every call.
    for (int i = 0; i < 40; ++i)
        EXPECT_NE(Sfx().Play(unit), first);
    // Just past the one-second clip. The first source is free again and is handed out before the
    // later ones.
    RunSeconds(1.1f);
    EXPECT_EQ(Sfx().Play(unit), first);

    EXPECT_FALSE(Sfx().Play(nullptr));
    EXPECT_FALSE(Sfx().Play(Assets().Create<AudioSystemUnit>()));
}

TEST_F(AudioChannelTest, PitchClimbsWithEachPlayAndSinksBack) {
    const auto unit = MakeUnit();
    unit->HasPitch = true;
    unit->PitchMaxValue = 1.75f;
    // Reading the pitch plays the unit, so every call also moves the pitch one step up.
    const auto pitch = [&] { return Sfx().Play(unit)->GetAudioSource()->Pitch(); };

    // Plays climb by 0.5 from 0.5. The fourth would reach 2.0 and is held at PitchMaxValue, 1.75.
    for (const float expected : {0.5f, 1.0f, 1.5f, 1.75f, 1.75f})
        EXPECT_FLOAT_EQ(pitch(), expected);
    // A quiet second brings the next play down to 1.25, with some slack for the frame steps.
    // Another 1.5 seconds reach the starting pitch and go no lower.
    RunSeconds(1);
    EXPECT_NEAR(pitch(), 1.25f, 0.03f);
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(pitch(), 0.5f);
}

TEST_F(AudioChannelTest, StoppingFadesOneSourceAtATimeAndAPauseHoldsTheFade) {
    const auto unit = MakeUnit();
    const auto first = Sfx().Play(unit), second = Sfx().Play(unit);
    int stops = 0;
    first->SetOnStopped(Unowned([&] { ++stops; }));

    // One call stops one source, the earliest that is not yet stopping. The second source needs a
    // call of its own.
    Sfx().Stop(unit);
    RunFrames(3);
    EXPECT_THAT(first->GetAudioSource()->Volume(), testing::AllOf(testing::Gt(0.3f), testing::Lt(0.7f)));
    EXPECT_FALSE(second->IsStopping());
    Sfx().Stop(unit);
    EXPECT_TRUE(second->IsStopping());

    // Twenty frames would outlast the fade if it ran on, since eight are enough to finish both
    // once resumed. The callback count of 0 shows that the fade stood still.
    Sfx().PauseAll();
    RunFrames(20);
    EXPECT_EQ(stops, 0);
    Sfx().ResumeAll();
    RunFrames(8);
    EXPECT_TRUE(first->IsFree() && second->IsFree());
    EXPECT_EQ(stops, 1);
}

TEST_F(AudioChannelTest, AUnitCutsOffTheOneItReplaces) {
    const auto charge = MakeUnit(), shot = MakeUnit();
    // Without this the charge would fade out and keep its source for a while. Cut off at once, it
    // leaves the source to the shot within the same Play call.
    charge->IsSaveStop = false;
    shot->Replace = charge;

    const auto source = Sfx().Play(charge);
    EXPECT_EQ(Sfx().Play(shot), source);
    EXPECT_EQ(source->CurrentUnit(), shot);
    EXPECT_FALSE(source->IsStopping());
}

TEST_F(AudioChannelTest, TheSwitchSilencesOneChannelAndSurvivesAKill) {
    const auto playing = Sfx().Play(MakeUnit());
    // Brings the music channel into being before the effects are switched off, so that its level
    // of 0 shows it was left alone.
    Music().DummyCall();
    Sfx().SwitchAudioAvailability();
    // Switching off mutes the output and does not end the sound, so the source still counts as
    // playing.
    EXPECT_TRUE(playing->IsPlaying());
    EXPECT_EQ(playing->GetAudioSource()->Output().Gain(), 0);
    EXPECT_EQ(Level("Music"), 0);

    // The switch is remembered across the restart: a new play is refused and the mixer is back at
    // -80, its silent end.
    Restart();
    EXPECT_FALSE(Sfx().Play(MakeUnit()));
    EXPECT_EQ(Level("Sfx"), -80);
    EXPECT_TRUE(Music().IsAudioEnabled());

    // Volume turns into decibels as 20 * log10, so 0.1 gives -20. Values are first held within 0
    // to 1: 2 counts as 1 and gives 0, and -1 lands on the floor of -80.
    for (const auto [volume, decibels] : {std::pair{2.0f, 0.0f}, {0.1f, -20.0f}, {-1.0f, -80.0f}}) {
        Music().SetVolume(volume);
        EXPECT_FLOAT_EQ(Level("Music"), decibels);
    }
}

TEST_F(AudioChannelTest, MusicWaitsWhileItIsOff) {
    const auto running = Music().Play(MakeUnit());
    std::vector<Ref<AudioSystemUnit>> started;
    // Subscribed after the first play, so the list holds just the units that start later.
    Music().OnPlay += Unowned([&](Ref<AudioSystemAudioSource> source) { started.push_back(source->CurrentUnit()); });
    const auto a = MakeUnit(), b = MakeUnit();

    Music().SwitchAudioAvailability();
    // Play returns nothing while the channel is off, but the request is kept, in order and with
    // the duplicate.
    for (const auto& unit : {a, b, a})
        EXPECT_FALSE(Music().Play(unit));
    // Resuming must not get round the switch. The two seconds are longer than the clip, so the
    // running source can only play on afterwards if it was really held.
    Music().ResumeAll();
    RunSeconds(2);
    EXPECT_FALSE(running->IsPlaying());
    Music().SwitchAudioAvailability();
    EXPECT_TRUE(running->IsPlaying());
    EXPECT_EQ(started, std::vector({a, b, a}));

    Music().SwitchAudioAvailability();
    Music().Play(b);
    // StopAll also drops what is waiting, so switching on again starts nothing and the count stays
    // at 3.
    Music().StopAll();
    Music().SwitchAudioAvailability();
    EXPECT_EQ(started.size(), 3u);
}

TEST_F(AudioChannelTest, TheManagersConfigWinsButASoundNeverMakesTheManager) {
    Sfx().Play(MakeUnit());
    EXPECT_FALSE(GameManager::HasInstance());

    // This config leaves the availability at its default, so the music stays on while the effects
    // are switched off by theirs.
    AddConfig("LoudMusic", "type: AudioSystemConfig");
    AddConfig("QuietSfx", "{type: AudioSystemConfig, defaultAvailability: false}");
    Restart();
    // The manager has to be up before either channel is asked for, because the channels take their
    // configs from it.
    GameManager::Instance()->DummyCall();
    EXPECT_FALSE(Sfx().IsAudioEnabled());
    EXPECT_TRUE(Music().IsAudioEnabled());
}

TEST_F(AudioChannelTest, EveryShippedSoundPlaysAndNeitherClipsNorClicks) {
    int checked = 0;
    for (const std::string& name : Assets().Names()) {
        // The mixers share the folder but are not units, so they cannot be loaded as such.
        if (!name.starts_with("Audio/") || name.starts_with("Audio/Mixers/"))
            continue;
        SCOPED_TRACE(name);
        const auto unit = Assets().Load<AudioSystemUnit>(name);
        EXPECT_TRUE(Sfx().Play(unit)->IsPlaying());
        for (const Ref<AudioClip>& clip : unit->Clips) {
            const auto samples = clip->Samples();
            const auto [lowest, highest] = std::ranges::minmax(samples);
            // The unary operators widen both 16-bit samples to int, which gives std::max two equal
            // types and lets -32768 be negated without overflow. The peak must be audible yet stay
            // clear of the limit of 32767.
            EXPECT_THAT(std::max(-lowest, +highest), testing::AllOf(testing::Gt(1500), testing::Lt(30000)));
            // Samples of the channels alternate, so stepping back by the channel count gives the
            // first channel of the last frame, the same channel that front() belongs to.
            const int last = samples[samples.size() - clip->ChannelCount()];
            // A loop jumps from its last sample to its first, and a small step there goes unheard.
            // A sound played once has to end on the value it began with.
            EXPECT_LE(std::abs(samples.front() - last), unit->IsLoop ? 400 : 0);
        }
        ++checked;
    }
    // Guards against a name filter that matches nothing and so lets the test pass without a single
    // check.
    EXPECT_GT(checked, 0);
}

}  // namespace

}  // namespace throng
