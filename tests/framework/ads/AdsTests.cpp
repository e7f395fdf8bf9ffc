#include "engine/canvas/RectTransform.h"
#include "engine/scene/Time.h"
#include "framework/ads/AdvertisementManager.h"
#include "framework/ads/SpendForAdSettings.h"
#include "framework/audio/AudioSystemAudioSource.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/MusicAudioSystem.h"
#include "framework/levels/statistics/StatisticsManager.h"
#include "framework/ui/UiAdvertisement.h"
#include "framework/ui/screens/ScreensManager.h"
#include "support/ServicesTest.h"

namespace throng {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Ads : public ServicesTest {
protected:
    /// The arguments are fields of the stand-in, of the adapter's settings and of the manager's configuration.
    void Start(std::string_view sdk = "", std::string_view settings = "",
               std::string_view pacing = "levelsCountToShowInters: 0") {
        // Doubled braces are literal ones for fmt, so "hasFill: false" becomes LocalMediationSdk:
        // {hasFill: false} and an empty argument leaves empty braces. The configuration names
        // Adapter and Adapter names Stand, so the three files belong together.
        AddFile("Stand.prefab",
                fmt::format("{{extends: Sdk/Mediation, components: {{LocalMediationSdk: {{{}}}}}}}", sdk));
        AddFile("Adapter.asset",
                fmt::format("{{extends: Configs/AdsMediation, sdkTemplate: {{template: Stand}}, {}}}", settings));
        AddFile(
            "Configs/Ads.asset",
            fmt::format("{{type: AdvertisementManagerConfig, platformSettings: {{android: Adapter}}, {}}}", pacing));
        Boot();
        LoadAds();
    }

    // Kept apart from Start so that a test can load the ads again after Restart with the files
    // already written. A failed ASSERT leaves just this helper, not the test that called it.
    void LoadAds() {
        ScreensManager::Instance();
        const Task<> ready = Manager().LoadingAwait();
        ASSERT_TRUE(RunUntil([&] { return ready.IsCompleted(); }));
        RunSeconds(0.3f);
    }

    static AdvertisementManager& Manager() { return AdvertisementManager::Instance(); }
    // Keeps each answer in a list instead of the latest in a flag, so a callback that runs twice
    // is noticed.
    Action<bool> Record() {
        return Unowned([this](bool answer) { _answers.push_back(answer); });
    }
    // Empties the list as well, so the next check sees only what came after this one.
    std::vector<bool> TakeAnswers() { return std::exchange(_answers, {}); }

    // Closes the ad if one opened, so the next step starts with a clear screen. An answer must
    // have come within the three frames, as at(0) throws on an empty list.
    bool TryInterstitial() {
        Manager().ShowInterstitial("Break", Record());
        RunFrames(3);
        if (IsOnScreen("InterstitialAd"))
            TapObject("InterstitialAd/CloseAd");
        return TakeAnswers().at(0);
    }

private:
    std::vector<bool> _answers;
};

struct Behaviour {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* Name;
    const char* Sdk;
    // Applies to the rewarded video; the interstitial test closes what it finds in any case.
    bool ClosesEarly;
    bool IsRewarded;
    // The expected answer for an interstitial. It is true even if the display then fails, and
    // false if there was nothing to show.
    bool IsInterstitialHandedOver;
};

class AdRequests : public Ads, public testing::WithParamInterface<Behaviour> {};

TEST_P(AdRequests, AVideoAnswersOnceAndUnblocksTheInterface) {
    Start(GetParam().Sdk);
    // The video has to play and answer on real time, because a game may stand still behind it.
    Time::SetScale(0);
    Manager().ShowVideo(Record(), "prize");
    RunSeconds(1);
    // Cases without fill or with a failing display put up no ad here, so they skip this and are
    // judged by their answer alone.
    if (IsOnScreen("RewardedAd")) {
        EXPECT_TRUE(ScreensManager::Instance()->IsUiBlocked());
        EXPECT_THAT(TakeAnswers(), IsEmpty());
    }
    if (GetParam().ClosesEarly)
        TapObject("RewardedAd/CloseAd");
    RunSeconds(3);

    // A list of exactly one element also rules out a second answer from the cases that report
    // twice.
    EXPECT_THAT(TakeAnswers(), ElementsAre(GetParam().IsRewarded));
    EXPECT_FALSE(ScreensManager::Instance()->IsUiBlocked());
    EXPECT_FALSE(IsOnScreen("RewardedAd"));
    EXPECT_EQ(StatisticsManager::Instance().LastAdType.Get(), AdType::None);
}

TEST_P(AdRequests, AnInterstitialAnswersOnceAndUnblocksTheInterface) {
    Start(GetParam().Sdk);
    Manager().ShowInterstitial("break", Record());
    RunFrames(3);
    if (IsOnScreen("InterstitialAd"))
        TapObject("InterstitialAd/CloseAd");
    RunFrames(3);

    EXPECT_THAT(TakeAnswers(), ElementsAre(GetParam().IsInterstitialHandedOver));
    EXPECT_FALSE(ScreensManager::Instance()->IsUiBlocked());
    // Handing over an ad starts the pause between ads, even if its display failed; a request that
    // found no ad leaves the next one free.
    EXPECT_EQ(Manager().CanShowAd(), !GetParam().IsInterstitialHandedOver);
}

// ClosedTwice, for example, expects a single false for the video, as it is closed before the
// reward, and a single true for the interstitial.
INSTANTIATE_TEST_SUITE_P(
    StandIn, AdRequests,
    testing::Values(Behaviour{"Sound", "", false, true, true}, Behaviour{"ClosedEarly", "", true, false, true},
                    Behaviour{"NoFill", "hasFill: false", false, false, false},
                    Behaviour{"FailsToDisplay", "failsToDisplay: true", false, false, true},
                    Behaviour{"ReportsTwice", "reportsTwice: true", false, true, true},
                    Behaviour{"ClosedTwice", "reportsTwice: true", true, false, true},
                    Behaviour{"FailsTwice", "reportsTwice: true, failsToDisplay: true", false, false, true}),
    [](const auto& info) { return info.param.Name; });

TEST_F(Ads, InterstitialsWaitForLevelsAndForEachLock) {
    Start("", "", "levelsCountToShowInters: 2, timeBetweenAds: 3, startAdLockDuration: 2");
    // Two levels already meet the level condition, so the first refusal can come only from the
    // lock at the start. After 2 s the count drops to one, which leaves the level condition as the
    // reason.
    StatisticsManager::Instance().CompletedLevelsCount.Set(2);
    EXPECT_FALSE(TryInterstitial()) << "the lock of the start";
    RunSeconds(2);
    StatisticsManager::Instance().CompletedLevelsCount.Set(1);
    EXPECT_FALSE(TryInterstitial()) << "too few levels";
    // Attempts that pacing turns down must leave no trace in the analytics.
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // Bonus levels count too: one level and one bonus level make the required two.
    StatisticsManager::Instance().CompletedBonusLevelsCount.Set(1);
    EXPECT_TRUE(TryInterstitial());
    EXPECT_THAT(TakeEvents(), ElementsAre("video_ads_available interstitial Break success",
                                          "video_ads_started interstitial Break start",
                                          "video_ads_watch interstitial Break watched"));
    RunSeconds(1);
    EXPECT_FALSE(TryInterstitial()) << "just after another";

    Manager().ShowVideo(nullptr, "prize");
    // The pause of 3 s runs from the end of the video. Counted from the request it would be over
    // after these 5 s, and the interstitial would not be refused.
    RunSeconds(5);
    EXPECT_FALSE(TryInterstitial()) << "just after a video";
    RunSeconds(1.5f);
    EXPECT_TRUE(TryInterstitial());
}

TEST_F(Ads, AVideoPriceNamesItsPlacementOnceAndClicksAndRevenueAreReported) {
    AddFile("Price.asset", "{type: SpendForAdSettings, placement: Free_Skin}");
    Start("rewardedRevenue: 0.5, bannerRevenue: -1");
    const auto price = Assets().Load<SpendForAdSettings>("Price");
    int refreshes = 0;
    price->Implementation().OnSpendImplRefresh += Unowned([&] { ++refreshes; });
    ASSERT_TRUE(price->CanSpend());

    price->TrySpend(Record());
    RunFrames(3);
    // The price cannot be paid again while its own video is on screen.
    EXPECT_FALSE(price->CanSpend());
    // Tapping the card counts as a click, so the watch event ends in "clicked" where it would
    // otherwise say "watched". The placement Free_Skin arrives in lower case.
    TapObject("RewardedAd/AdCard");
    RunSeconds(3.5f);

    EXPECT_THAT(TakeAnswers(), ElementsAre(true));
    EXPECT_THAT(TakeEvents(), ElementsAre("video_ads_available rewarded free_skin success",
                                          "video_ads_started rewarded free_skin start",
                                          "video_ads_watch rewarded free_skin clicked"));
    // Left in place, the name would be attached to the next video, whoever asks for it.
    EXPECT_EQ(Manager().NextVideoPlacement, "");
    EXPECT_EQ(refreshes, 2) << "the video's end, and the next one's load";
    EXPECT_TRUE(price->CanSpend());
    // The banner's negative revenue must not be reported, so the video's is the only entry.
    ASSERT_EQ(Reported().Revenues.size(), 1u);
    EXPECT_EQ(Reported().Revenues[0].Value, 0.5);
    EXPECT_EQ(Reported().Revenues[0].AdUnitIdentifier, "placeholder-rewarded");
}

TEST_F(Ads, ARunOfMissingVideosIsReportedOnce) {
    Start("hasFill: false");
    for (int request = 0; request < 3; ++request)
        Manager().ShowVideo(Record(), "prize");
    // No frame runs between the requests and this check, so each refusal has to answer at once.
    EXPECT_THAT(TakeAnswers(), ElementsAre(false, false, false));
    EXPECT_THAT(TakeEvents(), ElementsAre("video_ads_available rewarded prize not_available"));
}

TEST_F(Ads, TheBannerTakesItsShareOfTheScreenUntilItIsHidden) {
    Start("", "bannerHeightRatio: 0.1");
    const Rect screen{{0, 0}, {1080, 1920}};
    EXPECT_TRUE(IsOnScreen("BannerAd"));
    // A tenth of 1920 is 192, which is taken from the bottom of the rectangle.
    EXPECT_EQ(UiAdvertisement::Instance().AvoidBanner(screen), (Rect{{0, 192}, {1080, 1920}}));
    const Rect strip = RectTransform::Of(*FindUiObject("BannerStrip")).ScreenRect();
    EXPECT_NEAR(strip.Min.y, 0, 0.1f);
    EXPECT_NEAR(strip.Max.y, 192, 0.1f);

    // A tenth of 1200 pixels is 120. The screen of 1080 units is now 540 pixels wide, 2 units to a
    // pixel, which makes 240.
    TestDevice().Display = ScreenInfo::ForPixels({540, 1200});
    EXPECT_FLOAT_EQ(UiAdvertisement::Instance().AvoidBanner(screen).Min.y, 240) << "in a window that was resized";

    Manager().HideBanner();
    RunSeconds(31);
    EXPECT_FALSE(IsOnScreen("BannerAd")) << "a refresh must not bring it back";
    EXPECT_FALSE(IsOnScreen("BannerStrip"));
    EXPECT_EQ(UiAdvertisement::Instance().AvoidBanner(screen), screen);
}

TEST_F(Ads, ABannerThatIsAskedForTooEarlyIsTriedAgain) {
    Start("", "shouldShowBannerOnLoad: false, bannerLoadingDelay: 2");
    Manager().ShowBanner();
    // Nothing is asked for a second time: the one early request has to bring up the banner by
    // itself, between 4 and 5.5 s after it was made.
    RunSeconds(4);
    EXPECT_FALSE(IsOnScreen("BannerAd"));
    RunSeconds(1.5f);
    EXPECT_TRUE(IsOnScreen("BannerAd"));
}

TEST_F(Ads, TheGamesSoundWaitsForTheEndOfAVideo) {
    Start();
    const auto music = MusicAudioSystem::Instance()->Play(Assets().Load<AudioSystemUnit>("Audio/Bell"));
    Manager().ShowVideo(nullptr, "prize");
    RunSeconds(0.5f);
    EXPECT_FALSE(music->IsPlaying());
    TapObject("RewardedAd/CloseAd");
    // The same source must go on playing, not a new one started in its place.
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(Ads, AShortUnitMakesNoBanner) {
    Start("", "bannerAdUnitId: ten-letter");
    EXPECT_FALSE(Manager().CurrentAdvertisement().IsBannerReady());
}

TEST_F(Ads, DisablingAdsLastsAndLeavesVideos) {
    Start();
    Manager().SetIsAdsDisabled(true);
    EXPECT_FALSE(IsOnScreen("BannerAd"));

    // The files stay as Start wrote them, so loading the ads again is enough to show that the
    // choice was saved.
    Restart();
    LoadAds();
    EXPECT_FALSE(IsOnScreen("BannerAd"));
    EXPECT_FALSE(TryInterstitial());
    Manager().ShowVideo(Record(), "prize");
    RunSeconds(3.5f);
    EXPECT_THAT(TakeAnswers(), ElementsAre(true));
}

TEST_F(Ads, WithNoSettingsTheDummyRunsOnDefaults) {
    // Written without Start, because this configuration has no platform settings at all. The video
    // must then be refused at once and leave the interface unblocked.
    AddFile("Configs/Ads.asset", "type: AdvertisementManagerConfig");
    TestDevice().HasNetwork = false;
    Boot();
    LoadAds();
    Manager().ShowVideo(Record(), "prize");
    EXPECT_THAT(TakeAnswers(), ElementsAre(false));
    EXPECT_FALSE(ScreensManager::Instance()->IsUiBlocked());
    EXPECT_EQ(Manager().GetGdprStatus(), Gdpr::GdprStatus::ShowPopup);
    EXPECT_FLOAT_EQ(Manager().BannerHeight(), 192);
}

TEST_F(Ads, TheSdkKeyIsNeverLogged) {
    Start("", "useDebug: true, mediationSdkKey: hush-hush");
    EXPECT_TRUE(TryInterstitial());
    // Proves that debug logging was on; over an empty log the check below would pass without
    // meaning anything.
    EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr("Start show Interstitial Break.")));
    EXPECT_THAT(LogLines(), testing::Each(testing::Not(testing::HasSubstr("hush-hush"))));
}

}  // namespace

}  // namespace throng
