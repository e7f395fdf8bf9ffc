/*
 * Tests the meters and their views: fever, experience, player stats and the success dial. Most
 * cases write a small settings asset, boot, drive the model directly, and read the view through
 * child names and fill amounts. Where a bar or dial moves over time, the test runs for some
 * seconds first and compares with a tolerance.
 */
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/Time.h"
#include "framework/retention/characteristics/PlayerCharacteristicsUi.h"
#include "framework/retention/fever/FeverModeInfo.h"
#include "framework/retention/fever/FeverModeUiElement.h"
#include "framework/retention/progression/CommonProgressionController.h"
#include "framework/retention/progression/CommonProgressionUiController.h"
#include "framework/retention/success/SuccessfulActionUiController.h"
#include "framework/ui/texts/TextUniversal.h"
#include "support/ServicesTest.h"

namespace throng {

namespace {

// One show info that serves both the experience bar and the stats panel; a test fills in only the
// part it needs.
struct MeterShowInfo : ScreenBaseShowInfo, IProgressionScreenShowInfo, IPlayerCharacteristicsScreenShowInfo {};

class MeterTest : public ServicesTest {
protected:
    static float FillOf(const SceneObject& root, std::string_view name) {
        // The named child and its Image must exist, as neither result is checked.
        return root.FindDescendant(name)->GetComponent<Image>()->FillAmount();
    }
};

TEST_F(MeterTest, TheFeverButtonWorksOnlyWhileTheMeterIsFull) {
    AddFile("Fever.asset", R"({type: FeverModeSettings, maxActivationCount: 2, maxValue: 10, feverDuration: 1,
                               valueDecreasePerSecond: 1, canDecreaseOnMax: true})");
    Boot();
    FeverModeInfo meter(Assets().Load<FeverModeSettings>("Fever"));
    meter.Initialize();
    const auto view = Spawn<FeverModeUiElement>("Retention/Meters/FeverMeter");
    view->Initialize(meter);
    const auto button = view->Object().FindDescendant("Activate")->GetComponent<Button>();

    // The 15 added is capped at 10, so draining for one second already leaves 9 and hides the
    // button; 99 seconds empty the meter. In both cases a click that still arrives must not start
    // the fever.
    for (const float drainSeconds : {1.0f, 99.0f}) {
        meter.AddValue(15);
        EXPECT_TRUE(button->Object().IsActive());
        meter.Update(drainSeconds);
        EXPECT_FALSE(button->Object().IsActive());
        button->OnClick.Raise();
        EXPECT_FALSE(meter.IsActive());
    }
    meter.AddValue(10);
    button->OnClick.Raise();
    button->OnClick.Raise();
    EXPECT_TRUE(meter.IsActive());
    // The second click falls into the running fever, so only one of the two activations is used.
    EXPECT_EQ(meter.ActivationCountLeft(), 1);
}

TEST_F(MeterTest, UsedFeversStayUsedAfterARestart) {
    AddFile("Fever.asset", "{type: FeverModeSettings, isAutoActive: true, feverDuration: 0.2, saveKey: run}");
    Boot();
    {
        // The block ends this meter's life before the restart, so the later one can know of the
        // used fever only from the save.
        FeverModeInfo meter(Assets().Load<FeverModeSettings>("Fever"));
        int emptied = 0;
        meter.OnActivationCountEmptied += Unowned([&] { ++emptied; });
        meter.Initialize();
        meter.AddValue(1);
        EXPECT_TRUE(meter.IsActive());
        RunSeconds(0.3f);
        EXPECT_EQ(emptied, 1);
    }
    QuitAndRestart();
    FeverModeInfo meter(Assets().Load<FeverModeSettings>("Fever"));
    meter.Initialize();
    meter.AddValue(1);
    // The only activation is spent, so the meter accepts no more value.
    EXPECT_EQ(meter.CurrentValue(), 0);
}

TEST_F(MeterTest, AnUnscaledFeverEmptiesItsBarThroughAPause) {
    AddFile("Fever.asset",
            "{type: FeverModeSettings, isAutoActive: true, feverDuration: 1, durationUpdateType: Unscaled}");
    AddFile("BarMeter.prefab", R"(
        extends: Retention/Meters/FeverMeter
        components: {FeverModeScreenUiElement: {activationImpl: {type: FeverModeActivationUiBar, barImage: Left}}}
        children: [{name: Left, components: {RectTransform: {}, Image: {}}}])");
    Boot();
    FeverModeInfo meter(Assets().Load<FeverModeSettings>("Fever"));
    meter.Initialize();
    const auto view = Spawn<FeverModeUiElement>("BarMeter");
    view->CreateSetup();
    view->Initialize(meter);

    // With game time stopped, only a duration counted in unscaled time can run out.
    Time::SetScale(0);
    meter.AddValue(1);
    RunSeconds(0.75f);
    // After 0.75 of 1 second a quarter of the bar is left. The next 0.6 seconds go past the end,
    // so the banner gives way to the used-up sign.
    EXPECT_NEAR(FillOf(view->Object(), "Left"), 0.25f, 0.05f);
    RunSeconds(0.6f);
    EXPECT_FALSE(view->Object().FindDescendant("Banner")->IsActive());
    EXPECT_TRUE(view->Object().FindDescendant("UsedUp")->IsActive());
}

TEST_F(MeterTest, ExperienceIsClampedAndTheLastLevelIsKept) {
    AddFile("Levels.asset", "{type: CommonProgressionSettings, experienceToNextLevel: [[0, 0], [1, 100], [2, 150]]}");
    Boot();
    CommonProgressionController progression({.Settings = Assets().Load<CommonProgressionSettings>("Levels")});
    std::vector<std::pair<int, int>> changes;
    progression.OnLevelChanged += Unowned([&](int from, int to) { changes.emplace_back(from, to); });

    // Each pair gives a level and the experience needed to get there from the one before, so level
    // 1 starts at 100 and level 2 at 250. 175 is in level 1, and (175 - 100) / 150 is 0.5.
    EXPECT_EQ(progression.LevelForValue(175), 1);
    EXPECT_FLOAT_EQ(progression.RatioForValue(175), 0.5f);
    progression.SetCurrentValue(999);
    // 999 was cut to 250, the last level. From there the value does not fall, so this call changes
    // nothing and one jump from 0 to 2 is reported.
    progression.SetCurrentValue(10);
    EXPECT_EQ(progression.CurrentValue(), 250);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 2}}));
}

TEST_F(MeterTest, TheExperienceBarEndsOnTheRightLevelAndFill) {
    AddFile("Levels.asset", R"({type: CommonProgressionSettings, canDecreaseOnMaxLevel: true,
                                experienceToNextLevel: [[0, 0], [1, 100], [3, 100]]})");
    Boot();
    CommonProgressionController progression({.Settings = Assets().Load<CommonProgressionSettings>("Levels")});
    const auto info = std::make_shared<MeterShowInfo>();
    info->ProgressionController = progression;
    const auto bar = Spawn<CommonProgressionUiController>("Retention/Meters/ExperienceBar");
    bar->Initialize(info);
    bar->Show();

    // The 100 given for level 1 holds for level 2 as well, so levels start at 100, 200 and 300.
    // The number shown is one above the level: 250 is halfway through level 2 and reads "3" at
    // 0.5. At 300, the top, the bar is full, and the later steps can go down because the settings
    // allow it.
    const std::tuple<float, const char*, float> steps[] = {
        {250, "3", 0.5f}, {100, "2", 0}, {300, "4", 1}, {125, "2", 0.25f}, {200, "3", 0}};
    for (const auto& [value, level, fill] : steps) {
        progression.SetCurrentValue(value);
        RunSeconds(1.3f);
        EXPECT_EQ(bar->Object().Find("Current/Number")->GetComponent<TextUniversal>()->GetText(), level) << value;
        EXPECT_NEAR(FillOf(bar->Object(), "Fill"), fill, 0.002f) << value;
    }
}

TEST_F(MeterTest, StatsReplacePreviewAndRemoveTheirParts) {
    UseConfigs({"Samples/Meters/Stats/Config"});
    Boot();
    const auto panel = Spawn<PlayerCharacteristicsUiController>("Retention/Meters/StatsPanel");
    const auto info = std::make_shared<MeterShowInfo>();
    // Without a stats manager in the info the panel builds no bars, and showing and hiding it must
    // still work.
    panel->Initialize(info);
    panel->Show();
    panel->Hide();
    EXPECT_EQ(panel->Object().ChildCount(), 0);

    PlayerCharacteristicsManager& stats = PlayerCharacteristicsManager::Instance();
    info->PlayerCharacteristicsManager = stats;
    panel->Initialize(info);
    panel->Show();
    using enum PlayerCharacteristicsType;
    const auto gear = Assets().Load<PlayerCharacteristicsId>("Samples/Meters/Stats/Gear");
    const SceneObject& speedBar = panel->Object().Child(0);

    stats.SetPartCharacteristics({Speed, 90, gear});
    // Speed is 40 without gear, as the last check shows, so 40 + 90 is held at 100.
    EXPECT_EQ(stats.ValueForType(Speed), 100);
    // The same gear replaces its earlier 90 instead of adding to it, which gives 50.
    stats.SetPartCharacteristics({Speed, 10, gear});
    stats.AddOneTemporary({Speed, 30, gear});
    EXPECT_EQ(stats.ValueForType(Speed), 50);
    // The preview also replaces the gear's own part: 40 + 30 fills 0.7, not 0.8, while the real
    // value stays at 50.
    EXPECT_FLOAT_EQ(FillOf(speedBar, "Gain"), 0.7f);
    stats.AddOneTemporary({Health, 5, gear});
    // A new preview for Health drops the one for Speed, so the bar returns to 0.5.
    EXPECT_FLOAT_EQ(FillOf(speedBar, "Gain"), 0.5f);
    stats.RemoveCharacteristics({Speed, 10, gear});
    EXPECT_EQ(stats.ValueForType(Speed), 40);
}

TEST_F(MeterTest, ADialThatCrossesZeroSweepsToAndFro) {
    Boot();
    const auto dial = Spawn<SuccessfulActionUiController>("Retention/Meters/SuccessDial");
    for (const float ratio : {0.0f, 0.25f, 0.75f, 1.0f}) {
        dial->ApplyRatio(ratio);
        // A ratio that is applied must be read back unchanged, also at both ends of the dial.
        EXPECT_NEAR(dial->CurrentRatio(), ratio, 1e-4f);
    }
    dial->Show();
    EXPECT_TRUE(RunUntil([&] { return dial->CurrentRatio() > 0.99f; }, 0.5f));
    EXPECT_TRUE(RunUntil([&] { return dial->CurrentRatio() < 0.01f; }, 1.5f));
    // The pointer has gone up and come back by now, so this catches it on its second way up, just
    // past 0.45, where the middle band begins to matter for the stop.
    EXPECT_TRUE(RunUntil([&] { return dial->CurrentRatio() > 0.45f; }, 1));
    EXPECT_EQ(dial->Stop()->ActionType, SuccessfulActionType::Perfect);
    RunSeconds(0.3f);
    EXPECT_EQ(dial->CurrentResult(), 5);
}

TEST_F(MeterTest, APlaceAboveEveryBandGivesNoResult) {
    AddFile("Retention/Meters/SuccessBands.asset",
            "{type: SuccessfulActionSettings, actions: [{maxRatio: 0.5, resultValue: 3}]}");
    Boot();
    const auto bar = Spawn<SuccessfulActionUiController>("Retention/Meters/SuccessBar");
    bar->ApplyRatio(0.5f);
    // The upper limit belongs to the band, so exactly 0.5 still gives 3. At 0.6 no band is left,
    // and both the current result and Stop() come back empty.
    EXPECT_EQ(bar->CurrentResult(), 3);
    bar->ApplyRatio(0.6f);
    EXPECT_FALSE(bar->CurrentResult());
    EXPECT_FALSE(bar->Stop());
}

}  // namespace

}  // namespace throng
