/*
 * Runs single interface elements inside a Home screen and checks what a player would see or hear.
 * Most tests build the screen from component text with ShowHome, advance time or send touches,
 * then read the child objects by name. Others go through AddScreen, or spawn prefabs with no
 * screen at all. The waits are chosen to land inside or just past the durations in the component
 * text, so the two have to be changed together.
 */
#include "ScreensFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/InputField.h"
#include "framework/audio/MusicAudioSystem.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/levels/statistics/StatisticsManager.h"
#include "framework/ui/elements/ProgressUiElements.h"
#include "framework/ui/state/ConditionUiElement.h"

namespace throng {

namespace {

class Elements : public ScreensFixture {
protected:
    static Ref<SceneObject> Child(std::string_view name) { return Screens().Object().FindDescendant(name); }

    // One playing source anywhere under the channel is enough, so the check does not depend on
    // which source the channel picks.
    static bool IsSounding(const Component& channel) {
        return std::ranges::any_of(channel.Object().GetComponentsInChildren<AudioSource>(), &AudioSource::IsPlaying);
    }
};

TEST_F(Elements, TweensPlayInTurnAndHideOnTheirOwnTiming) {
    ShowHome("DynamicUiElementsSequence: {}", R"(
        {name: Card, components: {RectTransform: {size: 40}, DynamicUiElement: {animationsSettings: [
            {type: ScaleUiTweenSettings, duration: 1, hideDuration: 0},
            {type: SizeDeltaUiTweenSettings, duration: 1, hideDuration: 0, isStartFromRect: true, endValue: 140},
            {type: LocalMoveUiTweenSettings, duration: 1, hideDuration: 0.2, endValue: [100, 0, 0],
             sequenceType: Successively}]}}})");
    // Scale and size run together over the first second. Halfway, the scale is 0.5 and the size is
    // 40 + (140 - 40) / 2 = 90, while the successive move has not begun.
    RunSeconds(0.5f);
    EXPECT_NEAR(Child("Card")->LocalScale().x, 0.5f, 0.04f);
    EXPECT_NEAR(Part<RectTransform>("Card")->Size().x, 90, 4);
    EXPECT_EQ(Child("Card")->LocalPosition().x, 0);
    // At 1.5 s the move is half a second into its own second, so x is about 50 of 100.
    RunSeconds(1);
    EXPECT_NEAR(Child("Card")->LocalPosition().x, 50, 4);

    // Hiding starts while the move is still under way. Its longest hide duration is 0.2 s, so 0.3
    // s is enough for the screen to go inactive.
    Screens().HideScreen<Home>();
    RunSeconds(0.3f);
    EXPECT_FALSE(Screens().GetScreen<Home>()->IsActive());
    // The size returns to the rect's own 40, where isStartFromRect made the tween begin.
    EXPECT_EQ(Part<RectTransform>("Card")->Size(), Vector2(40));
}

TEST_F(Elements, ASeparateHideSequencePlaysForwardsAndADependencyScreenFollows) {
    // Both animations get the same fading components, so only their roles as show and hide
    // sequence set them apart.
    AddScreen("Home", "Home: {showHideAnimation: {showAnimation: In, hideAnimation: Out}, dependencyScreens: [Inset]}",
              fmt::format("{{name: In, components: {{{0}}}}}, {{name: Out, components: {{{0}}}}}, "
                          "{{name: Inset, components: {{Map: {{}}}}}}",
                          Fading));
    Boot();
    const Ref<Home> home = Screens().ShowScreen<Home>();
    RunSeconds(0.6f);
    EXPECT_TRUE(Part<Map>("Inset")->IsActive());
    EXPECT_FALSE(IsOn("Out"));

    Screens().HideScreen<Home>();
    EXPECT_TRUE(home->IsHiding());
    RunSeconds(0.6f);
    // In is still on, so it was not played backwards; Out has gone from off to on, so the hide
    // sequence ran forwards.
    EXPECT_TRUE(IsOn("In"));
    EXPECT_TRUE(IsOn("Out"));
    EXPECT_FALSE(home->IsActive());
    EXPECT_FALSE(Part<Map>("Inset")->IsActive());
}

TEST_F(Elements, APressedButtonShrinksUntilTheGameLosesFocus) {
    ShowHome("", "{name: Key, components: {RectTransform: {}, Image: {}, ButtonListener: {}, "
                 "DynamicScaleComponent: {downScaleLocalSettings: {duration: 0.1, targetVector: 0.8}}}}");
    RunFrames(1);
    Press({540, 960});
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(Child("Key")->LocalScale().x, 0.8f);

    // No Release is sent. The pause alone has to end the press, or the key would stay at 0.8.
    Engine::Current().SetPaused(true);
    Engine::Current().SetPaused(false);
    RunFrames(2);
    EXPECT_FLOAT_EQ(Child("Key")->LocalScale().x, 1);
}

TEST_F(Elements, ASoundButtonUsesItsOwnChannel) {
    ShowHome("", ButtonAt("Tune", 200, "MusicSoundButton: {clickSound: Audio/Bell}") +
                     ButtonAt("Effect", -200, "SfxSoundButton: {clickSound: Audio/Bell}"));
    // The same clip is used for both buttons, so only the class of the button decides which
    // channel plays it.
    TapObject("Tune");
    EXPECT_TRUE(IsSounding(*MusicAudioSystem::Instance()));
    EXPECT_FALSE(IsSounding(*SfxAudioSystem::Instance()));
    TapObject("Effect");
    EXPECT_TRUE(IsSounding(*SfxAudioSystem::Instance()));
}

TEST_F(Elements, PicturesKeepTheirProportionsAndOnlyTheFirstFittingShapeApplies) {
    ShowHome(R"(AspectRatioAdjustableUiComponent: {settings: [
                    {aspectRatio: 1.3, implementations: [{type: ScaleAspectRatioAdjustableImpl, transform: Coin, scale: 2}]},
                    {aspectRatio: 1.7, implementations: [{type: ScaleAspectRatioAdjustableImpl, transform: Coin, scale: 3}]},
                    {aspectRatio: 1.8, implementations: [{type: ScaleAspectRatioAdjustableImpl, transform: Coin, scale: 4}]}]})",
             "{name: Coin, components: {RectTransform: {size: [300, 10]}, Image: {sprite: UI/Sprites/Disc}, "
             "ImageScaler: {}}}");
    // The width of 300 is kept and the height of 10 is replaced to match the picture's
    // proportions.
    EXPECT_EQ(Part<RectTransform>("Coin")->Size(), Vector2(300));
    // The scale of 3 belongs to the middle entry. Had several entries applied, the last one would
    // have left 4.
    EXPECT_EQ(Child("Coin")->LocalScale(), Vector3(3));
}

TEST_F(Elements, PercentagesRoundHalvesToEven) {
    ShowHome("", "{name: Share, components: {Text: {}, TextProgressUiElement: {}}}");
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties: one goes down to 12,
    // the other up to 38.
    for (const auto& [progress, text] : {std::pair{0.125f, "12%"}, {0.375f, "38%"}, {1, "100%"}}) {
        Part<ProgressUiElementBase>("Share")->ApplyProgress(progress);
        EXPECT_EQ(Part<Text>("Share")->GetText(), text);
    }
}

TEST_F(Elements, ConditionsCombineAndSkipNone) {
    const std::string mixed = "[{type: BattlesCount, targetValue: 2}, {type: WinsCount, targetValue: 1}]";
    // Each case holds the conditions, useOr and the expected result. A None condition is skipped,
    // which leaves an empty list: that holds when all must be met and fails when one is enough.
    const std::vector<std::tuple<std::string, bool, bool>> cases{{mixed, false, false},
                                                                 {mixed, true, true},
                                                                 {"[{type: None}]", false, true},
                                                                 {"[{type: None}]", true, false},
                                                                 {"[{type: Other}]", false, false}};
    for (int index = 0; const auto& [conditions, useOr, holds] : cases)
        AddFile(
            fmt::format("Case{}.prefab", index++),
            fmt::format("components: {{ConditionUiElement: {{currentConditions: {}, useOr: {}}}}}", conditions, useOr));
    Boot();
    // This meets the BattlesCount condition but not the WinsCount one, so the mixed list fails as
    // a whole and passes with useOr.
    StatisticsManager::Instance().BattlesCount.Set(2);
    // Walks the cases in the same order as the loop that wrote the files, so Case0 here is the
    // prefab made from the first entry.
    for (int index = 0; const auto& [conditions, useOr, holds] : cases)
        EXPECT_EQ(Spawn<ConditionUiElement>(fmt::format("Case{}", index++))->IsCondition(), holds)
            << conditions << useOr;
}

TEST_F(Elements, ATintFollowsThePressAndFadesBackAfterItsDelay) {
    ShowHome("CommonInputReader: {downEventKey: Down, upEventKey: Up, updateType: Default}, "
             "ComplexSwitchableByInputUiElement: {delayToChange: 0.5, impl: "
             "{type: ImageColorComplexSwitchableByInputImpl, image: Pad, showDuration: 0.1, hideDuration: 0.1}}",
             "{name: Pad, components: {RectTransform: {anchor: Stretch}, Image: {}, "
             "ButtonPointerListener: {downKey: Down, upKey: Up}}}");
    // Lit means exactly opaque white, so a tint that is still fading does not count.
    const auto isLit = [] { return Part<Image>("Pad")->GetColor() == Color{1, 1, 1, 1}; };
    RunFrames(1);
    EXPECT_FALSE(isLit());
    Press({540, 960});
    RunSeconds(0.2f);
    Release({540, 960});
    // Only 0.3 s of the 0.5 s delay have passed, so the tint is still full.
    RunSeconds(0.3f);
    EXPECT_TRUE(isLit());
    // Now 0.8 s after the release, past the delay of 0.5 s and the fade of 0.1 s.
    RunSeconds(0.5f);
    EXPECT_FALSE(isLit());
}

TEST_F(Elements, AnEmptyNameFieldStandsForTheDefaultName) {
    AddFile("Prefabs/GameContainer.prefab", "components: {GameContainer: {textsSettings: {type: TextsSettings}}}");
    ShowHome(
        "",
        "{name: Name, template: Samples/Widgets/Field, components: {InputField: {label: Label}, PlayerNameSaver: {}}}");
    const Ref<InputField> field = Part<InputField>("Name");
    // The field stays blank for a player without a name; the default is not written into it.
    EXPECT_EQ(field->GetText(), "");
    field->SetText("Ada");
    EXPECT_EQ(StatisticsManager::Instance().PlayerName(), "Ada");
    // Clearing the field brings back the default name instead of storing an empty one.
    field->SetText("");
    EXPECT_EQ(StatisticsManager::Instance().PlayerName(), "Player");
}

}  // namespace

}  // namespace throng
