/*
 * Runs the whole start of the game, from the loading scene through the consent question to the
 * main scene, on a simulated device. Files and web replies are set up first, since the boot reads
 * them; StartGame then loads the scene and runs until the game is there or the player is asked.
 * Accept carries on from the question, and ExpectCleanArrival checks what must hold after any
 * finished start. Restart keeps the saved data, which lets tests compare a first start with a
 * later one.
 */
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/input/EventSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"
#include "framework/ads/AdvertisementManager.h"
#include "framework/boot/consent/GdprStatusImplementation.h"
#include "framework/boot/loading/LoadingGameEntryPoint.h"
#include "framework/levels/statistics/StatisticsManager.h"
#include "sdk/ads/LocalMediationSdk.h"
#include "sdk/online/LocalOnlineServicesSdk.h"
#include "support/ServicesTest.h"

namespace throng {

namespace {

using GameLoading::LoadingGameEntryPoint;

/// The shipped loading scene, and a main scene whose steps all finish as soon as they are started.
class Booting : public ServicesTest {
protected:
    // Runs before any Boot call, so a test can still put other steps in place by calling
    // SetMainSteps again.
    Booting() { SetMainSteps("{type: PostAdvertisementGameInitializeEntity, weight: 3}"); }

    void SetMainSteps(std::string_view steps) {
        // Doubled braces come out of fmt::format as single ones. The scene below is not formatted
        // and so has plain braces.
        AddFile("Startup/Main.asset", fmt::format("{{type: GameInitializeSettings, initializeEntities: [{}]}}", steps));
        AddFile("Scenes/Main.scene", R"(
            children:
              - name: GameManager
                template: Prefabs/GameManager
                components: {GameManager: {initializeSettings: [Startup/Main]}})");
    }

    // Makes the location lookup answer with the given country. The default value is a failed
    // lookup, so the country can only come from the web page.
    void LiveIn(std::string_view country) {
        AddFile("Configs/LocationRemoteSettings.asset",
                "{type: LocationRemoteSettings, uri: 'https://example.org/where', defaultValue: {status: fail}}");
        TestDevice().WebPages["https://example.org/where"] = {
            .Status = 200, .Body = fmt::format(R"({{"status": "success", "country": "{}"}})", country), .Error = ""};
    }

    /// Runs until the game has loaded or the player is asked something. True if asked.
    bool StartGame() {
        // The entry point is part of the scene, so it can be found only after the load. No frame
        // runs in between, so no progress is missed.
        Scenes().Load("Scenes/Loading");
        Progress.clear();
        FindComponent<LoadingGameEntryPoint>()->OnGameLoading +=
            Unowned([this](float value) { Progress.push_back(value); });
        // A fatal assertion needs a function that returns void, so this one merely records a
        // failure and goes on.
        EXPECT_TRUE(RunUntil([] { return HasLoaded() || IsOnScreen("Accept"); }));
        RunSeconds(0.5f);
        return !HasLoaded();
    }

    void Accept() {
        TapObject("Accept");
        ASSERT_TRUE(RunUntil(HasLoaded));
    }

    // The loading scene is unloaded at the end of the start, so its absence marks the finish.
    static bool HasLoaded() { return !Scenes().Find("Scenes/Loading"); }

    void ExpectCleanArrival() {
        EXPECT_EQ(Scenes().ActiveScene().Name(), "Scenes/Main");
        EXPECT_TRUE(EventSystem::Current());
        EXPECT_EQ(FindComponents<GameManager>().size(), 1u);
        // Equal neighbours pass, so the bar may stand still but not move back.
        EXPECT_TRUE(std::ranges::is_sorted(Progress));
        // Holds for players who were never asked as well: where no question is needed, consent
        // counts as given.
        EXPECT_TRUE(FindComponent<LocalMediationSdk>()->HasUserConsent());
    }

    // The values reported since the latest StartGame, which clears the list so that a second start
    // is judged by itself.
    std::vector<float> Progress;
};

TEST_F(Booting, ConsentIsAskedOnceAndHoldsTheAdsBack) {
    // With no network the country cannot be looked up, and an unknown country means that the
    // player is asked.
    TestDevice().HasNetwork = false;
    Boot();
    ASSERT_TRUE(StartGame());
    // While the question is open no consent is stored and the ads are not even created.
    EXPECT_FALSE(StatisticsManager::Instance().IsAcceptedConsentFlow);
    EXPECT_FALSE(AdvertisementManager::HasInstance());
    Accept();
    ExpectCleanArrival();
    EXPECT_NEAR(Progress.back(), 1, 1e-4f);

    // The stored answer is all that differs from the first start, so it alone keeps the question
    // away.
    Restart();
    EXPECT_FALSE(StartGame());
    ExpectCleanArrival();
}

TEST_F(Booting, OnlyListedCountriesAreAsked) {
    LiveIn("Germany");
    Boot();
    // The question is left unanswered. The start from Peru therefore cannot owe its silence to a
    // stored consent.
    EXPECT_TRUE(StartGame());

    LiveIn("Peru");
    Restart();
    EXPECT_FALSE(StartGame());
    ExpectCleanArrival();
}

TEST_F(Booting, AToggleGuardsTheAcceptButton) {
    // The toggle is on in the prefab, yet that must not count as agreement: the first tap on
    // Accept does nothing until the player has tapped the toggle.
    AddFile("Loading/GdprPrivacyPolicyIngamePopup.prefab", R"(
        components:
          GdprPrivacyPolicyIngamePopup: {acceptButton: Accept, acceptToggle: Agree, policyTexts: [Line, Line, Line]}
        children:
          - {name: Accept, components: {Image: {}, Button: {}}}
          - {name: Agree, components: {RectTransform: {position: [0, 300]}, Image: {}, Toggle: {isOn: true}}}
          - {name: Line, components: {Text: {}, TextUniversal: {}}})");
    Boot();
    ASSERT_TRUE(StartGame());
    Tap({540, 960});
    RunSeconds(1);
    ASSERT_FALSE(HasLoaded());
    TapObject("Agree");
    Accept();
}

TEST_F(Booting, TheAdsSourceAnswersEvenWhenTheAdsAreReadyAlready) {
    AddFile("Source.asset",
            "{type: GdprAdvertisementStatusImplementation, config: {type: AdvertisementManagerConfig}}");
    Boot();
    const auto source = Assets().Load<Gdpr::GdprStatusImplementation>("Source");
    source->Initialize();
    std::vector<Gdpr::GdprStatus> answers;
    // The first question may have to wait for the ads to get ready, the second finds them ready.
    // Both must be answered, and exactly once.
    for (int question = 0; question < 2; ++question) {
        source->GetStatus(Unowned([&](Gdpr::GdprStatus status) { answers.push_back(status); }));
        RunFrames(3);
    }
    EXPECT_THAT(answers, testing::ElementsAre(Gdpr::GdprStatus::ShowPopup, Gdpr::GdprStatus::ShowPopup));
}

TEST_F(Booting, AnAdThatAKillCutShortIsReportedOnceTheMainSceneIsThere) {
    LiveIn("Peru");
    Boot();
    StartGame();
    // The restart comes one second into the video, before it can report a result.
    AdvertisementManager::Instance().ShowVideo(nullptr, "prize");
    RunSeconds(1);

    Restart();
    StartGame();
    ExpectCleanArrival();
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("video_ads_watch rewarded prize canceled"));

    // The report is made once: the next start finds nothing left to send.
    Restart();
    StartGame();
    EXPECT_THAT(TakeEvents(), testing::IsEmpty());
}

TEST_F(Booting, StepsThatWeighNothingLeaveTheBarAlone) {
    // The steps carry no weight, so the bar stays at 0.6, where the earlier stages left it. With a
    // weight of 3 the same step takes it to 1.
    SetMainSteps("{type: PostAdvertisementGameInitializeEntity, weight: 0}");
    LiveIn("Peru");
    Boot();
    StartGame();
    ExpectCleanArrival();
    EXPECT_NEAR(Progress.back(), 0.6f, 1e-4f);
}

TEST_F(Booting, TheMainSceneWaitsForTheShadersThatTheFramesPrepare) {
    LiveIn("Peru");
    Boot();
    // Set by hand, the flag stays up however many frames run. Five seconds are ample for a start
    // that did not wait for it.
    EngineState<RenderWorld>().SetPreparingShaders(true);
    Scenes().Load("Scenes/Loading");
    RunSeconds(5);
    EXPECT_FALSE(Scenes().Find("Scenes/Main"));

    EngineState<RenderWorld>().SetPreparingShaders(false);
    ASSERT_TRUE(RunUntil(HasLoaded));
    ExpectCleanArrival();
}

TEST_F(Booting, OnlineServicesAreStartedButNotWaitedFor) {
    Boot();
    // The wait ends within three frames although the services have no environment name yet. That
    // arrives about a second later, so a slow service cannot hold up the start.
    const Task<> ready = OnlineServicesManager::Instance().LoadingAwait();
    RunFrames(3);
    EXPECT_TRUE(ready.IsCompleted());
    const Ref<LocalOnlineServicesSdk> sdk = FindComponent<LocalOnlineServicesSdk>();
    EXPECT_EQ(sdk->EnvironmentName(), "");
    RunSeconds(1);
    EXPECT_EQ(sdk->EnvironmentName(), "production");
}

TEST_F(Booting, ThePictureSuitsTheScreen) {
    // Widths over heights of about 0.56, 0.43 and 0.75: an ordinary, a narrow and a wide screen.
    const std::pair<Vector2Int, const char*> cases[] = {
        {{540, 960}, "Crowd"}, {{420, 980}, "CrowdTall"}, {{768, 1024}, "CrowdSquat"}};
    Boot();
    for (const auto& [pixels, picture] : cases) {
        // The display has to change before the restart, since the picture is chosen while the
        // scene loads.
        TestDevice().Display = ScreenInfo::ForPixels(pixels);
        Restart();
        StartGame();
        EXPECT_EQ(FindUiObject("Picture")->GetComponent<Image>()->GetSprite()->Name(), picture);
    }
}

}  // namespace

}  // namespace throng
