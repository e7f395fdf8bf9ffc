/*
 * Exercises the life of screens and popups in ScreensManager: being made, shown, hidden, stacked,
 * blocked and preloaded. Tests write their prefabs, boot, ask for a screen by type and then step
 * time to points just before and after an expected change. Prefabs with Fading take half a second
 * to show or hide, while those without an animation change at once, and several tests rely on that
 * difference. Callbacks write to a flag, a counter or a string, so that their number and order can
 * be compared.
 */
#include "ScreensFixture.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/device/Device.h"
#include "framework/boot/loading/CommonGameSplashScreen.h"
#include "framework/ui/controls/ScreenControlElementBase.h"
#include "framework/ui/screens/TransitionPopups.h"

namespace throng {

namespace {

class Overlay : public ScreenBase {};
// Neither registered nor given a prefab, so a request for it has to fail.
class Unlisted : public ScreenBase {};

// Closes itself from within Initialize, before the manager has come to showing it.
class Shy : public PopupBase {
    void Initialize(const ShowInfoPtr&) override { ClosePopup(); }
};

/// Cannot be made until it is allowed to be.
class Fragile : public ScreenBase {
public:
    // Static, so that it can be set before an instance exists; it also outlives a test, which is
    // why the test sets it explicitly at the start.
    static inline bool CanBeMade = false;
    bool IsMade = false;

    void Create() override {
        ScreenBase::Create();
        if (!CanBeMade)
            throw std::runtime_error("not yet");
        // Reached only when nothing was thrown, so a true value means that Create ran to its end.
        IsMade = true;
    }
};

/// Shown with animation, but with nothing to animate it.
class BareTransition : public DynamicTransitionPopup {};
class BareSplash : public GameLoading::CommonGameSplashScreen {};

class ScreenFlow : public ScreensFixture {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        ScreensFixture::RegisterTypes(types);
        types.Add<Overlay, Shy, BareTransition, BareSplash, Fragile>();
    }

    // Offer fades and Question does not, so one close takes half a second and the other is
    // immediate. Both buttons are called Close and are told apart by paths such as Offer/Close.
    void AddPopups() {
        AddScreen("Offer", fmt::format("Offer: {{closeButtons: [Close]}}, {}", Fading), ButtonAt("Close", 0));
        AddScreen("Question", "Question: {closeButtons: [Close]}", ButtonAt("Close", 0));
    }
};

TEST_F(ScreenFlow, TheNextScreenWaitsForTheHideAlsoWhileTimeStandsStill) {
    AddScreen("Home", fmt::format("Home: {{}}, {}", Fading), ButtonAt("Play", 0, "HapticButton: {}"));
    AddScreen("Map", "Map: {}");
    Boot();
    Time::SetScale(0);
    const auto home = Screens().ShowScreen<Home>();
    RunSeconds(0.6f);
    TapObject("Play");
    EXPECT_EQ(TestDevice().GetHaptics().PlayCount(), 1) << "a faded-in button works";

    const auto map = Screens().ShowScreen<Map>();
    // Halfway through the fade of 0.5 s: the map was already returned by ShowScreen, but it stays
    // inactive until home is gone, and the leaving screen takes no more touches.
    RunSeconds(0.25f);
    EXPECT_TRUE(home->IsHiding());
    EXPECT_FALSE(map->IsActive());
    EXPECT_FALSE(CanTouch("Play"));
    RunSeconds(0.35f);
    EXPECT_FALSE(home->IsActive());
    EXPECT_EQ(Screens().GetCurrentScreen<Map>(), map);

    EXPECT_EQ(Screens().ShowScreen<Home>(), home);
    // An extra Show on a screen that is already being shown must not connect its button again, or
    // the tap below would raise the count to 3.
    home->Show();
    RunSeconds(0.6f);
    TapObject("Play");
    EXPECT_EQ(TestDevice().GetHaptics().PlayCount(), 2) << "one click is one call, however often it was shown";
}

TEST_F(ScreenFlow, AScreenComesBackWhetherItIsCurrentHidingOrShownWithoutAnimation) {
    AddScreen("Home", fmt::format("Home: {{}}, {}", Fading));
    Boot();
    const auto home = Screens().ShowScreen<Home>();
    const auto alpha = [&] { return home->GetComponent<CanvasGroup>()->Alpha(); };
    int shows = 0;
    home->OnShown += Unowned([&] { ++shows; });
    // Asking for the current screen during its fade must neither restart it nor raise OnShown
    // twice.
    Screens().ShowScreen<Home>();
    RunSeconds(1.2f);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(alpha(), 1);

    Screens().HideScreen<Home>();
    RunSeconds(0.25f);
    const ShowInfoPtr still = ScreensManager::GetDefaultShowInfo();
    // Without animation the alpha must be 1 at once, although the hide is only half done. The
    // second that follows would reveal a hide still running underneath.
    still->ShouldShowWithAnimation = false;
    Screens().ShowScreen<Home>(still);
    EXPECT_EQ(alpha(), 1);
    RunSeconds(1);
    EXPECT_TRUE(home->IsShown());
    EXPECT_EQ(shows, 1) << "the event is one-shot";
}

TEST_F(ScreenFlow, PopupsStackAndCloseFromTheTop) {
    AddPopups();
    Boot();
    const auto offer = Screens().ShowPopup<Offer>();
    const auto question = Screens().ShowPopup<Question>();
    RunSeconds(0.6f);
    EXPECT_FALSE(CanTouch("Offer/Close"));
    // Showing an open popup again brings it to the top, so now Question is the covered one.
    Screens().ShowPopup<Offer>();
    EXPECT_FALSE(CanTouch("Question/Close"));

    TapObject("Offer/Close");
    EXPECT_TRUE(offer->IsHiding());
    // Offer is still fading out here, yet the popup below it must already take the tap.
    TapObject("Question/Close");
    EXPECT_FALSE(question->IsActive());

    bool hasHidden = false;
    offer->OnHide += Unowned([&] { hasHidden = true; });
    // Showing a popup in the middle of its hide finishes that hide first, so OnHide comes before
    // this call returns.
    Screens().ShowPopup<Offer>();
    EXPECT_TRUE(hasHidden);
    RunSeconds(1);
    TapObject("Offer/Close");
    RunSeconds(0.6f);
    EXPECT_FALSE(offer->IsActive());
}

TEST_F(ScreenFlow, APopupThatClosesItselfWhileInitialisingIsNotShown) {
    AddScreen("Shy", "Shy: {}");
    Boot();
    // The popup itself is still returned, not null; it is merely inactive.
    EXPECT_FALSE(Screens().ShowPopup<Shy>()->IsActive());
}

TEST_F(ScreenFlow, BlocksAreFlagsAndADefaultHideLiftsOnlyTheDefaultOne) {
    AddPopups();
    AddScreen("Home", "Home: {}", ButtonAt("Play", 400));
    Boot();
    Screens().ShowScreen<Home>();
    Screens().BlockUi();
    Screens().BlockUi();
    EXPECT_FALSE(CanTouch("Play"));
    // One call lifts two equal blocks, because a block is a flag and not a count.
    Screens().UnBlockUi();
    EXPECT_TRUE(CanTouch("Play"));

    Screens().BlockUi();
    Screens().BlockUi(ScreenBlockType::Custom1);
    // Question has no fade, so its hide is over at once and lifts the default block. Custom1
    // remains, and lifting it by itself is then enough to free the button.
    Screens().ShowPopup<Question>()->ClosePopup();
    EXPECT_FALSE(CanTouch("Play"));
    Screens().UnBlockUi(ScreenBlockType::Custom1);
    EXPECT_TRUE(CanTouch("Play"));
}

TEST_F(ScreenFlow, TheUniversalScreenStaysUpBetweenItsScreens) {
    for (const std::string name : {"Home", "Map", "Battle", "Overlay"})
        AddScreen(name, name + ": {}");
    // Home and Map are listed as using the overlay and Battle is not. Going from Home to Map must
    // therefore keep it up without a hide, and going to Battle must hide it.
    SetManagerFields("universalScreenTemplate: {template: Screens/Overlay}, "
                     "screensAssetsWithUniversalScreen: [Screens/Home, Screens/Map]");
    Boot();
    const auto overlay = Screens().GetUniversalScreen<Overlay>();
    EXPECT_FALSE(overlay->IsActive());
    const auto home = Screens().ShowScreen<Home>();
    // A higher sibling index draws later, so the overlay lies above the screen it accompanies.
    EXPECT_GT(overlay->Object().SiblingIndex(), home->Object().SiblingIndex());

    bool hasHidden = false;
    overlay->OnHide += Unowned([&] { hasHidden = true; });
    Screens().ShowScreen<Map>();
    EXPECT_TRUE(overlay->IsActive());
    EXPECT_FALSE(hasHidden);
    Screens().ShowScreen<Battle>();
    EXPECT_TRUE(hasHidden);
}

TEST_F(ScreenFlow, AMissingOrWrongScreenIsLoggedAndGivesNull) {
    // The prefab called Home holds a Map, so it is found by name but lacks the requested type. The
    // third request below names a type that is no screen at all.
    AddScreen("Home", "Map: {}");
    Boot();
    EXPECT_FALSE(Screens().ShowScreen<Unlisted>());
    EXPECT_FALSE(Screens().ShowScreen<Home>());
    EXPECT_FALSE(Screens().GetScreenByType({&TypeInfoOf<CanvasGroup>()}));
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "Can't find screen Unlisted");
}

TEST_F(ScreenFlow, ADerivedScreenWrittenBesideItsBaseIsRefusedWithTheFix) {
    // UI/Popup already brings a PopupBase, and Offer derives from it, which would make two
    // ScreenBase components on one object. Offer stands on the third line, hence the ":3:" in the
    // expected message.
    AddFile("Screens/Offer.prefab", "extends: UI/Popup\n"
                                    "components:\n"
                                    "  Offer: {}");
    Boot();
    EXPECT_FALSE(Assets().TryLoad<Template>("Screens/Offer"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(
                                  testing::HasSubstr("Screens/Offer.prefab:3:"),
                                  testing::HasSubstr("'Offer' already has a PopupBase, and an object holds one "
                                                     "ScreenBase: write Offer: {replaces: PopupBase}"))));
}

TEST_F(ScreenFlow, AScreenThatFailsToBeMadeIsMadeAgainAtTheNextRequest) {
    AddScreen("Fragile", "Fragile: {}");
    Boot();
    Fragile::CanBeMade = false;
    EXPECT_THROW(Screens().GetScreen<Fragile>(), std::runtime_error);
    EXPECT_THROW(Screens().ShowScreen<Fragile>(), std::runtime_error);
    Fragile::CanBeMade = true;
    const Ref<Fragile> made = Screens().GetScreen<Fragile>();
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->IsMade);
    // Two attempts failed before this one, so a count of 1 shows that they left no half-made
    // screen behind, not even an inactive one.
    EXPECT_EQ(FindComponents<Fragile>(Inactive::Include).size(), 1u);
}

TEST_F(ScreenFlow, PreloadingCreatesEachScreenOnceAndHidden) {
    AddFile("Few/Home.prefab", "components: {Home: {}}");
    AddFile("Few/Map.prefab", "components: {Map: {}}");
    // Replaces the fixture's manager prefab with one that lists its screens and has no
    // uiBlockerTemplate, so the children counted below are just the two screens.
    AddFile("Prefabs/ScreensManager.prefab", "components: {ScreensManager: {screensAssets: [Few/Home, Few/Map]}}");
    Boot();
    // Home is made beforehand, so preloading has to notice it and add only Map.
    Screens().GetScreen<Home>();
    Screens().LoadAllScreensAsync();
    RunSeconds(3);
    EXPECT_EQ(Screens().Object().ChildCount(), 2);
    EXPECT_FALSE(Part<Map>("Map")->IsActive());
}

TEST_F(ScreenFlow, AnAnimatorEndsTheHideWhenItLeavesTheHideState) {
    AddFile("Curtain.asset", R"(
        type: AnimatorController
        parameters: {Show: Trigger, Hide: Trigger}
        start: Gone
        states:
          Gone: {}
          Shown: {}
          Hiding: {transitions: [{to: Gone, fade: 0}], behaviours: [{type: StateMachineCustomBehaviour}]}
        anyState: [{to: Shown, when: Show, fade: 0}, {to: Hiding, when: Hide, fade: 0}])");
    AddScreen("Offer", "Offer: {animators: [.]}, Animator: {controller: Curtain, isUnscaled: true}");
    Boot();
    // The second round proves that the controller is back in Gone and can be triggered again. In
    // both rounds the hide must end between 0.8 and 1.2 s after ClosePopup.
    for (int round = 0; round < 2; ++round) {
        const auto offer = Screens().ShowPopup<Offer>();
        RunSeconds(0.2f);
        offer->ClosePopup();
        RunSeconds(0.8f);
        EXPECT_TRUE(offer->IsHiding());
        RunSeconds(0.4f);
        EXPECT_FALSE(offer->IsActive());
    }
}

TEST_F(ScreenFlow, ControlElementsAppearInTurnAtEveryShow) {
    AddScreen("Home", "Home: {}",
              ButtonAt("Last", 0, "AnimatedScreenControlElement: {showDelay: 0.2, waitElements: [../Quick, ../Slow]}") +
                  ButtonAt("Quick", 200, "TweenScaleScreenControlElement: {showDuration: 0.1}") +
                  ButtonAt("Slow", 400, "TweenScaleScreenControlElement: {delay: 0.3, showDuration: 0.3}"));
    Boot();
    // Quick is ready at 0.1 s and Slow at 0.3 + 0.3 = 0.6 s; Last waits for both and then 0.2 s
    // more, until 0.8 s. The checks at 0.5, 0.7 and 1.0 s lie between these moments, and the
    // second round needs the elements reset by the hide.
    for (int round = 0; round < 2; ++round) {
        Screens().ShowScreen<Home>();
        RunSeconds(0.5f);
        EXPECT_TRUE(Part<ScreenControlElementBase>("Quick")->IsShowed());
        EXPECT_FALSE(Part<ScreenControlElementBase>("Slow")->IsShowed());
        RunSeconds(0.2f);
        EXPECT_FALSE(IsOnScreen("Last"));
        RunSeconds(0.3f);
        EXPECT_TRUE(IsOnScreen("Last"));
        Screens().HideCurrentScreen();
    }
}

TEST_F(ScreenFlow, ATransitionBlocksCoversAndThenLetsGo) {
    AddScreen("DynamicTransitionPopup", fmt::format("DynamicTransitionPopup: {{autoHide: true}}, {}", Fading));
    AddScreen("AnimationTransitionPopup", "AnimationTransitionPopup: {autoHide: true}");
    Boot();
    std::string story;
    const auto info = std::make_shared<CommonTransitionPopupShowInfo>();
    info->ShowCallback = Unowned([&] { story += "covered "; });
    info->FullCallback = Unowned([&] { story += "gone "; });

    // The additional Show must not make the callbacks come twice.
    Screens().ShowPopup<DynamicTransitionPopup>(info)->Show();
    EXPECT_TRUE(Screens().IsUiBlocked());
    // At 0.7 s the fade in of 0.5 s is over but the fade out is not; at 1.2 s both are.
    RunSeconds(0.7f);
    EXPECT_EQ(story, "covered ");
    RunSeconds(0.5f);
    EXPECT_EQ(story, "covered gone ");

    Screens().ShowPopup<AnimationTransitionPopup>(info);
    // No frame runs between the two requests, so the first transition has to deliver both
    // callbacks and release its block by the time the second call returns.
    Screens().ShowPopup<AnimationTransitionPopup>();
    EXPECT_EQ(story, "covered gone covered gone ");
    EXPECT_FALSE(Screens().IsUiBlocked());
}

TEST_F(ScreenFlow, ATransitionOrSplashWithNothingToAnimateItIsDoneAtOnce) {
    AddScreen("BareTransition", "BareTransition: {autoHide: true}");
    AddScreen("BareSplash", "BareSplash: {}");
    Boot();
    std::string story;
    const auto transition = std::make_shared<CommonTransitionPopupShowInfo>();
    transition->ShowCallback = Unowned([&] { story += "covered "; });
    transition->FullCallback = Unowned([&] { story += "gone "; });
    Screens().ShowPopup<BareTransition>(transition);
    // With nothing to wait for, both callbacks must still come, in order, and the block must be
    // lifted.
    RunFrames();
    EXPECT_EQ(story, "covered gone ");
    EXPECT_FALSE(Screens().IsUiBlocked());

    const auto splash = std::make_shared<GameLoading::CommonGameSplashScreenShowInfo>();
    splash->ShowCallback = Unowned([&] { story += "shown "; });
    splash->SplashCallback = Unowned([&] { story += "ended "; });
    Screens().ShowScreen<BareSplash>(splash);
    RunFrames();
    // The story keeps growing, so this also shows that the earlier transition did not call back
    // again.
    EXPECT_EQ(story, "covered gone shown ended ");
}

}  // namespace

}  // namespace throng
