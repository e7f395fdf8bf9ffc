/*
 * Covers device-dependent behaviour: quality chosen by memory, frame rate tracking, haptic and
 * sound impacts, and reading names from text. The tests set the simulated device's memory or run
 * frames of chosen length, then read back the chosen index, the log, the haptics or the audio
 * sources.
 */
#include "engine/render/Quality.h"
#include "engine/scene/TextAsset.h"
#include "framework/audio/AudioSystemPool.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/device/GameImpactInfo.h"
#include "framework/device/quality/DeviceSpecificSettingsStorage.h"
#include "framework/device/quality/FpsCounterManager.h"
#include "framework/device/quality/FpsTracker.h"
#include "framework/device/quality/QualityUtility.h"
#include "framework/device/settings/CharacterCountrySettings.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

using testing::ElementsAre;

// Gives an impact description a place in an asset, so that it is loaded from data as in a game.
struct Drum : Asset {
    GameImpactInfo Hit;

    void Describe(Fields& fields) override { fields("hit", Hit); }
};

class DeviceSettingsTest : public FrameworkTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        FrameworkTest::RegisterTypes(types);
        types.Add<Drum>();
    }
};

TEST_F(DeviceSettingsTest, QualityIsChosenOnceByMemory) {
    UseShippedAssets();
    Boot();
    const auto storage = Assets().Load<DeviceSpecificSettingsStorage>("Configs/DeviceSpecificSettings");

    // 2048 and 2047 stand on either side of the lowest limit: the limit itself belongs to the
    // higher level.
    for (const auto [memory, index] : {std::pair{8000, 2}, {3000, 1}, {2048, 1}, {2047, 0}}) {
        TestDevice().Memory = memory;
        storage->CalculateQuality();
        EXPECT_EQ(storage->QualityIndex(), index) << memory;
    }
    // Memory is ample again, but the index 0 worked out for 2047 is already stored. Applying must
    // use that one, hence the weak settings and level 0.
    TestDevice().Memory = 8000;
    QualityUtility::ApplyQuality(*storage);
    EXPECT_TRUE(storage->CurrentDeviceSpecific().ShouldConsiderWeak);
    EXPECT_EQ(Quality().Level(), 0);
}

TEST_F(DeviceSettingsTest, TheTrackerAveragesEachSecondsWorstRateAndReportsOnce) {
    AddFile("Tracker.prefab", "components: {FpsTracker: {isDebug: true, debugTrackTime: 2.1}}");
    Boot();
    FpsCounterManager::Instance()->DummyCall();
    const auto tracker = Spawn<FpsTracker>("Tracker");
    // Two seconds pass without StartTrack, so there must be no reading yet.
    RunSeconds(2);
    EXPECT_EQ(tracker->MinFps(), FpsTracker::NoReading);
    EXPECT_EQ(tracker->AvgFps(), 0u);

    tracker->StartTrack();
    RunSeconds(1.1f);
    // One frame eleven times the usual length. The second's worst rate is 30 and not 60 / 11, so
    // it is taken over several frames: ten frames, one of 11 lengths and nine of 1, last 20
    // lengths, which is half of 60.
    Engine::Current().RunFrame(11 * FrameSeconds);
    RunSeconds(1);
    tracker->FinishTrack();

    EXPECT_EQ(tracker->MinFps(), 30u);
    // The mean of the two seconds' worst rates, (60 + 30) / 2.
    EXPECT_EQ(tracker->AvgFps(), 45u);
    // A single entry, although the debug time of 2.1 s runs out before FinishTrack is called.
    EXPECT_THAT(LogLines(), ElementsAre("==========\n1, 60\n2, 30\n"));
}

TEST_F(DeviceSettingsTest, AnImpactIsFeltAndHeardOnceWithinItsLockTime) {
    UseShippedAssets();
    AddFile("Drum.asset", R"(
        type: Drum
        hit: {impactType: HeavyImpact, sfxUnit: Audio/Win, multicall: {key: drum, lockTime: 0.2}})");
    Boot();
    const GameImpactInfo& hit = Assets().Load<Drum>("Drum")->Hit;

    hit.Impact();
    // Falls within the 0.2 s lock and is dropped whole, without haptics or sound. The next one
    // comes after 0.3 s and goes through.
    hit.Impact();
    RunSeconds(0.3f);
    hit.Impact();

    EXPECT_EQ(TestDevice().GetHaptics().PlayCount(), 2);
    EXPECT_EQ(TestDevice().GetHaptics().LastPlayed(), HapticType::HeavyImpact);
    const auto& sources = SfxAudioSystem::Instance()->GetComponent<AudioSystemPool>()->Sources();
    // The first sound is still playing when the last impact starts, so that one needs a source of
    // its own.
    EXPECT_EQ(std::ranges::count_if(sources, [](const auto& source) { return source->IsPlaying(); }), 2);
}

TEST_F(DeviceSettingsTest, NamesAreReadWhateverTheLineEnds) {
    AddFile("Names.txt", "Cy");
    AddFile("People.asset", "{type: CharacterCountrySettings, txtNames: Names}");
    Boot();
    const auto settings = Assets().Load<CharacterCountrySettings>("People");

    for (const char* text : {"Ada\nBo\n", "Ada\nBo", "Ada\r\nBo\r\n"}) {
        Assets().Load<TextAsset>("Names")->Text = text;
        settings->ReadTxt();
        // Neither a carriage return nor an empty last name gets in. Reading again replaces the
        // list, or it would grow with each pass.
        EXPECT_THAT(settings->Names(), ElementsAre("Ada", "Bo"));
    }
}

}  // namespace

}  // namespace throng
