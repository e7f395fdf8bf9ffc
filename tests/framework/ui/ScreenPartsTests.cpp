/*
 * Builds small YAML prefabs around the UI components, drives them with taps and simulated time,
 * and checks what a player would then see or touch. AddScreen and AddFile calls come before Boot,
 * or before ShowHome, which boots by itself. Many checks go through IsOn, which reads the alpha of
 * a CanvasGroup, so Lamp is mixed into those prefabs to make a switch visible. Choices that have
 * to outlive a session are read again after QuitAndRestart.
 */
#include "ScreensFixture.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Text.h"
#include "framework/audio/MusicAudioSystem.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/levels/state/GameStateManager.h"
#include "framework/ui/UiAdvertisement.h"
#include "framework/ui/elements/DelayedShowUiElement.h"
#include "framework/ui/elements/PingPongUiElement.h"
#include "framework/ui/localization/LocalizationManager.h"
#include "framework/ui/localization/LocalizedText.h"
#include "framework/ui/state/SkinNotifications.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"

namespace throng {

namespace {

class Store : public ScreenBase, public INotifyingShopScreen {
public:
    bool HasNews = false;

    // Answers from a plain field, so a test can change the answer on a live screen; setting the
    // field alone notifies nobody, which is why OnSectionRefresh is raised afterwards.
    bool CanNotify() const override { return HasNews; }
};

struct BottomBanner : Tracked, IUiAdvertisementSource {
    bool IsVideoReady() const override { return true; }
    // Only the lower edge moves: an area from y 50 to 1800 comes back as 200 to 1800.
    Rect AvoidBanner(const Rect& area) const override { return {area.Min + Vector2(0, 150), area.Max}; }
};

class ScreenParts : public ScreensFixture {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        ScreensFixture::RegisterTypes(types);
        types.Add<Store>();
    }
};

TEST_F(ScreenParts, TheSettingsPanelWorksWhileTimeStandsStillAndItsChoicesLast) {
    // fmt turns doubled braces into single ones, so this reads "SwitchableUiImage: {}, " followed
    // by Lamp, and IsOn can tell the state of the button.
    const std::string toggle = fmt::format("SwitchableUiImage: {{}}, {}", Lamp);
    ShowHome("AnimatedSettingsComponent: {buttonsRoot: Panel, settingsButtons: [Gear], trackButton: Music, sfxButton: "
             "Sound, "
             "hapticButton: Buzz, animatedShowButtons: [Music, Sound, Buzz], backgroundMask: Panel, background: Panel, "
             "delayBetweenShowButtons: 0.1}",
             ButtonAt("Gear", 800, toggle) + "{name: Panel, components: {Image: {}}, children: [" +
                 ButtonAt("Music", 600, toggle) + ButtonAt("Sound", 400, toggle) + ButtonAt("Buzz", 200, toggle) +
                 "]}");
    // With a scale of 0 scaled time stands still, so the panel can open and close only on unscaled
    // time.
    Time::SetScale(0);
    EXPECT_FALSE(CanTouch("Music"));
    // An odd number of quick taps must end with the panel open; the fourth tap, further down,
    // closes it.
    for (int i = 0; i < 3; ++i)
        TapObject("Gear");
    RunSeconds(0.6f);
    TapObject("Music");
    TapObject("Buzz");
    EXPECT_FALSE(IsOn("Music"));
    EXPECT_TRUE(IsOn("Sound"));
    TapObject("Gear");
    RunSeconds(0.3f);
    EXPECT_FALSE(IsOnScreen("Panel"));

    // Music and haptics were switched off and sound was left alone, so after the restart two
    // settings must be remembered and one must be unchanged.
    QuitAndRestart();
    EXPECT_FALSE(MusicAudioSystem::Instance()->IsAudioEnabled());
    EXPECT_TRUE(SfxAudioSystem::Instance()->IsAudioEnabled());
    EXPECT_FALSE(TestDevice().GetHaptics().IsEnabled());
}

TEST_F(ScreenParts, StateBoundElementsFollowTheGameAndWarmUpUnseen) {
    ShowHome(
        "GameStateSwitchableController: {}",
        ButtonAt("ToShop", 0,
                 "ChangeGameStateButton: {switchState: Shop}, GameStateSwitchableUiElement: {activeStates: [None]}") +
            ButtonAt("Back", 300, "GameStateSwitchableUiElement: {activeStates: [Shop]}"));
    // Checked straight after the show and again two frames later, so the button may be neither
    // touchable nor visible at either moment.
    EXPECT_FALSE(CanTouch("Back"));
    RunFrames(2);
    EXPECT_FALSE(IsOnScreen("Back"));
    TapObject("ToShop");
    EXPECT_FALSE(IsOnScreen("ToShop"));
    EXPECT_TRUE(CanTouch("Back"));
    // The place must be the one ButtonAt wrote, so keeping the button unseen may not leave it
    // displaced once its state comes.
    EXPECT_EQ(Part<RectTransform>("Back")->AnchoredPosition(), Vector2(0, 300));
}

TEST_F(ScreenParts, MenuTabsSelectOneAtATimeAndNoneInTheMenu) {
    // The state serves both as the name of the button and as its switchState, so it has to be a
    // valid game state.
    const auto tab = [](std::string_view state, int y) {
        return ButtonAt(
            state, y,
            fmt::format(
                "MenuPanelButton: {{}}, SwitchableUiImage: {{}}, ChangeGameStateButton: {{switchState: {}}}, {}", state,
                Lamp));
    };
    // This prefab holds a MenuPanelPopupBase and no Offer component, so it is loaded by path and
    // initialised by hand instead of through ShowPopup<Offer>.
    AddScreen("Offer", "MenuPanelPopupBase: {menuPanelButtons: [Shop, Guns]}", tab("Shop", 0) + tab("Guns", 200));
    Boot();
    Screens().ShowPopup(Screens().InitializeScreen(Assets().Load<ScreenBase>("Screens/Offer")).As<PopupBase>());
    TapObject("Shop");
    TapObject("Guns");
    EXPECT_FALSE(IsOn("Shop"));
    EXPECT_TRUE(IsOn("Guns"));
    // The popup has no tab for Menu, so the tab selected last must go off without another one
    // taking its place.
    GameStateManager::Instance()->SetGameState(GameState::Menu);
    EXPECT_FALSE(IsOn("Guns"));
}

TEST_F(ScreenParts, AHintGoesAtATouchAndComesBackAfterAPause) {
    ShowHome(
        fmt::format("Image: {{}}, RectTransform: {{anchor: Stretch}}, ButtonPointerListener: {{downKey: d, upKey: u}}, "
                    "CommonInputReader: {{downEventKey: d, upEventKey: u}}, "
                    "SwitchableByInputUiElement: {{shouldShowOnDefault: true, delayToShow: 1}}, {}",
                    Lamp),
        "");
    EXPECT_TRUE(IsOn("Home"));
    // The second tap must restart the pause: 1.4 s after the first tap the hint is still off,
    // though delayToShow is 1. It returns in the 0.5 s that follow, 1.2 s after the last tap.
    for (int i = 0; i < 2; ++i) {
        Tap({500, 500});
        RunSeconds(0.7f);
        EXPECT_FALSE(IsOn("Home"));
    }
    RunSeconds(0.5f);
    EXPECT_TRUE(IsOn("Home"));
}

TEST_F(ScreenParts, AShopBadgeShowsUntilTheFirstClickAndThenOnlyForNews) {
    AddScreen("Store", "Store: {}");
    ShowHome("", ButtonAt("Open", 0, fmt::format("SkinShopButtonNotificationController: {{type: Store}}, {}", Lamp)));
    EXPECT_TRUE(IsOn("Open"));
    TapObject("Open");
    RunFrames(2);
    // The click has to be remembered across the restart, or the badge would be on again as at the
    // first start.
    QuitAndRestart();
    Screens().ShowScreen<Home>();
    EXPECT_FALSE(IsOn("Open"));

    const auto store = Screens().GetScreen<Store>();
    store->HasNews = true;
    store->OnSectionRefresh.Raise();
    EXPECT_TRUE(IsOn("Open"));
}

TEST_F(ScreenParts, TheLayoutKeepsClearOfNotchAndBannerAndAdButtonsFollowTheVideo) {
    TestDevice().Display.SafeArea = {{0, 50}, {1080, 1800}};
    ShowHome("", "{name: Safe, components: {AutoResizeRectUiController: {}}}," +
                     ButtonAt("Watch", 0, fmt::format("AdvertisementAvailableUiController: {{}}, {}", Lamp)));
    EXPECT_NEAR(Part<RectTransform>("Safe")->ScreenRect().Min.y, 50, 0.1f);
    EXPECT_FALSE(IsOn("Watch"));

    BottomBanner ads;
    UiAdvertisement::Instance().SetSource(ads);
    RunFrames();
    // The banner's 150 units are added to the notch's 50, giving 200, while the upper edge stays
    // at 1800.
    EXPECT_NEAR(Part<RectTransform>("Safe")->ScreenRect().Min.y, 200, 0.1f);
    EXPECT_NEAR(Part<RectTransform>("Safe")->ScreenRect().Max.y, 1800, 0.1f);
    EXPECT_TRUE(IsOn("Watch"));
}

TEST_F(ScreenParts, OverlappingDelayedFadesEndWhereTheLastOneGoes) {
    ShowHome("", ButtonAt("Skip", 0, "DelayedShowUiElement: {delayToShowButton: 0.5, durationToShowButton: 0.5}"));
    const auto element = Part<DelayedShowUiElement>("Skip");
    RunSeconds(0.3f);
    EXPECT_FALSE(Part<CanvasGroup>("Skip")->IsInteractable());
    // Called 0.3 s into the first delay of 0.5 s, so two shows overlap; the new one needs 1 s in
    // all and is over after 1.2 s.
    element->ShowElement();
    RunSeconds(1.2f);
    EXPECT_TRUE(IsOn("Skip"));
    EXPECT_TRUE(CanTouch("Skip"));

    element->ShowElement();
    // A hide without delay or duration must also cancel the show just started. Waiting 1.2 s
    // passes the moment at which that show would have brought the alpha back to 1.
    element->HideElement(0, 0);
    RunSeconds(1.2f);
    EXPECT_EQ(Part<CanvasGroup>("Skip")->Alpha(), 0);
    EXPECT_FALSE(Part<CanvasGroup>("Skip")->IsInteractable());
}

TEST_F(ScreenParts, ASweepRepeatsAndAnEmptyOneHasAProgress) {
    ShowHome("", ButtonAt("Bar", 0, "PingPongUiElement: {target: ../Needle, rootRect: ., sizeOffset: 20}") +
                     ButtonAt("Needle", 0));
    const auto sweep = Part<PingPongUiElement>("Bar");
    sweep->StartMoving();
    RunSeconds(1.25f);
    // A reading of 0.25 after 1.25 s fits a one-second sweep that starts over; one that turned
    // back would read 0.75.
    EXPECT_NEAR(sweep->Progress(), 0.25f, 0.05f);
    // A width of 20 less a sizeOffset of 20 leaves nothing to sweep, and the progress must then be
    // 1 rather than the result of 0 / 0.
    Part<RectTransform>("Bar")->SetSizeDelta({20, 20});
    EXPECT_EQ(sweep->Progress(), 1);
}

TEST_F(ScreenParts, AGroupPassesTheStateOnAndEachMemberMayInvertIt) {
    ShowHome("SwitchableUiGroupElement: {switchableUiElements: [Price, Lock]}",
             "{name: Price, components: {Text: {}, SwitchableUiTextElement: {type: [Text, StrikeThrough], enableText: "
             "buy, disableText: sold}}}," +
                 ButtonAt("Lock", 0, "SwitchableUiGoElement: {isInverse: true, switcher: {enabledGameObjects: [.]}}"));
    // On comes first, which deactivates Lock through its inverse; the second round then proves
    // that the group still reaches a member whose own object is inactive.
    for (const bool isOn : {true, false}) {
        Part<SwitchableUiElementBase>("Home")->SwitchActivity(isOn);
        EXPECT_EQ(Part<Text>("Price")->GetText(), isOn ? "buy" : "sold");
        EXPECT_EQ(Part<Text>("Price")->IsStruckThrough(), !isOn);
        EXPECT_EQ(IsOnScreen("Lock"), !isOn);
    }
}

TEST_F(ScreenParts, TextsFallBackToEnglishAndMalformedOnesStayAsTheyAre) {
    using enum Localization::CaseType;
    // The rows cover a repeated key, where the later row wins, a CRLF ending, escapes, a row with
    // one column too many, an empty value and an unknown escape.
    AddFile("English.tsv", "hi\told\r\nhi\tCaf\\u00e9\\n\\x41\\.\nwide\ta\tb\nnone\t\nbad\t50\\q\nwon\t{0} of {1}");
    TestDevice().LanguageCode = "fi";
    ShowHome("Text: {}, LocalizedText: {localizationKey: won}, "
             "LocalizationManager: {dataContainer: {localizations: [{language: en, commonAsset: English}]}}",
             "");
    const auto texts = Localization::LocalizationManager::I();
    EXPECT_EQ(texts->GetString("hi"), "Café\nA.");
    EXPECT_EQ(texts->GetString("hi", Upper), "CAFÉ\nA.");
    // A row with three columns is not taken, so the key itself comes back, and the upper case is
    // not applied to it.
    EXPECT_EQ(texts->GetString("wide", Upper), "wide");
    EXPECT_EQ(texts->GetString("none"), "");
    EXPECT_EQ(texts->GetString("bad"), "50\\q");

    // One value for two placeholders leaves the pattern as it is. The next call replaces the
    // values: were they appended, the list 1, 1, 3 would give "1 of 1".
    Part<Localization::LocalizedText>("Home")->AddValues({"1"});
    EXPECT_EQ(Part<Text>("Home")->GetText(), "{0} of {1}");
    Part<Localization::LocalizedText>("Home")->AddValues({"1", "3"});
    EXPECT_EQ(Part<Text>("Home")->GetText(), "1 of 3");
}

}  // namespace

}  // namespace throng
