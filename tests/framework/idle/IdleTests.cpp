/*
 * Checks the idle cards and the idle income popup from the button click to the balance. The
 * constructor writes the configs for three cards and for an advertisement implementation defined
 * here, whose answers are fixed in advance. Cards gives the controller that both tests drive, and
 * PopupButton looks up a button on the open popup. The income lands some time after a click, so
 * the tests let time run before they read the coins.
 */
#include "../economy/EconomyTest.h"
#include "engine/canvas/widgets/Button.h"
#include "framework/ads/adapters/DummyAdvertisement.h"
#include "framework/idle/IdleController.h"
#include "framework/idle/IdlePopUp.h"
#include "framework/idle/IdleUi.h"
#include "framework/save/Stash.h"
#include "framework/ui/screens/ScreensManager.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

namespace {

/// The first video is skipped, and every later one is watched.
class SecondTryAds : public DummyAdvertisement {
    bool IsVideoReady() const override { return true; }
    // Answers within the call. exchange passes on the old value, false the first time, and stores
    // true for the calls that follow.
    void ShowVideo(Action<bool> callback) override { callback(std::exchange(_isWatched, true)); }

    bool _isWatched = false;
};

class SecondTryAdsSettings : public AdvertisementSettingsBase {
    std::unique_ptr<AdvertisementImplemantationBase> NewImplementation() const override {
        return std::make_unique<SecondTryAds>();
    }
};

class Idle : public EconomyTest {
protected:
    Idle() {
        UseShippedAssets();
        UseConfigs({"Configs/SfxAudioConfig", "Configs/MusicAudioConfig"});
        AddConfig("Analytics", "type: AnalyticsConfig");
        // The settings type is given by name, so it resolves only because RegisterTypes adds it.
        AddConfig("Ads",
                  "{type: AdvertisementManagerConfig, platformSettings: {android: {type: SecondTryAdsSettings}}}");
        AddConfig("Toasts", "type: ToastConfig");
        AddFile("Prefabs/GameContainer.prefab", "components: {GameContainer: {}}");
        AddFile("Prefabs/ScreensManager.prefab", R"(
            components:
              ScreensManager: {screensFolder: Screens, uiBlockerTemplate: {template: Screens/UiBlocker}})");
        // Speed has no positionIndex and takes the first place on the panel. Force comes second,
        // and with maxLevel 2 it is already at its end when the panel opens.
        AddConfig("Cards", R"(
            type: IdleConfig
            idleCardConfigs:
              - {idleType: Force, positionIndex: 1, maxLevel: 2}
              - {idleType: Moneys, positionIndex: 2, maxLevel: 9}
              - idleType: Speed
                startPrice: 100
                priceChangeValue: 20
                startModificator: 5
                modificatorChangeValue: 0.5
                maxLevel: 9)");
    }

    void RegisterTypes(TypeRegistry& types) override {
        EconomyTest::RegisterTypes(types);
        types.Add<SecondTryAdsSettings>();
    }

    static IdleController& Cards() { return IdleController::Instance(); }
    static Ref<Button> PopupButton(std::string_view name) {
        // Looked up again on each call, so a test always presses the button of the popup that is
        // open now.
        return ScreensManager::Instance()
            ->GetScreen<IdlePopUp>()
            ->Object()
            .FindDescendant(name)
            ->GetComponent<Button>();
    }
};

TEST_F(Idle, ThePanelSellsALevelOnCreditAndTheValueStays) {
    Boot();
    const auto panel = Spawn<IdleUi>("Economy/IdleCardsPanel");
    panel->Create();
    panel->Show();
    std::vector<std::string> raised;
    Cards().OnCardAddLevel += Unowned([&](Ref<IdleCard> card) { raised.push_back(card->staticData.type); });

    // The price of Speed is 100 + 20 = 120. Force shows MAX, and a click on it must not raise
    // OnCardAddLevel.
    for (const auto& [view, price] : {std::pair{"First", "120"}, {"Second", "MAX"}}) {
        const Ref<SceneObject> card = panel->Object().Find(view);
        EXPECT_EQ(card->Find("Price/Label")->GetComponent<TextUniversal>()->GetText(), price);
        card->GetComponent<Button>()->OnClick.Raise();
    }
    EXPECT_THAT(raised, testing::ElementsAre("Speed"));
    // The sale goes through with too few coins: 100 - 120 = -20.
    EXPECT_EQ(Coins().Balance(), -20);
    Restart();
    // Read after the restart, so both values come from what was saved: one purchase gives level 2,
    // and the modificator has grown by one step, 5 + 0.5 = 5.5.
    EXPECT_EQ(Stash::Load("idle_level_Speed", "IdleData.stash", 0), 2);
    EXPECT_EQ(Cards().GetIdleInfo(IdleTypes::Speed).modificator, 5.5f);
}

TEST_F(Idle, TheIncomeIsPaidOnceAndTripledForAVideo) {
    Boot();
    Cards().CheckIdlePopup();
    // The second check must not add a second income; the balance below counts 9999 once.
    Cards().CheckIdlePopup();
    RunSeconds(1.5f);
    // Collect is still locked after 1.5 seconds and open after 2.5, so a test has to wait before
    // it presses the button.
    EXPECT_FALSE(PopupButton("Collect")->IsInteractable());
    RunSeconds(1);
    EXPECT_TRUE(PopupButton("Collect")->IsInteractable());
    PopupButton("Collect")->OnClick.Raise();
    RunSeconds(1);
    EXPECT_EQ(Coins().Balance(), 100 + 9999);

    Coins().SetResource(0);
    Cards().CheckIdlePopup();
    // The first video counts as skipped, so nothing is paid and the popup stays open for another
    // try.
    PopupButton("Triple")->OnClick.Raise();
    RunSeconds(1);
    EXPECT_EQ(Coins().Balance(), 0);
    // This video is watched and pays 3 * 9999 = 29997. RunUntil waits for the exact sum because
    // the coins do not arrive at once.
    PopupButton("Triple")->OnClick.Raise();
    EXPECT_TRUE(RunUntil([] { return Coins().Balance() == 3 * 9999; }));
}

}  // namespace

}  // namespace throng
