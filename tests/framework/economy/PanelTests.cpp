/*
 * Drives the shipped overlay through its counters, currency flights, rewards and floating numbers.
 * A test calls ShowOverlay, which boots, stops the game's time and shows the screen, and then
 * reads the result from named parts of the overlay. Fly starts a flight whose two callbacks append
 * to _calls, so one string shows both their order and their number. Files that replace shipped
 * assets have to be added before ShowOverlay.
 */
#include "EconomyTest.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/Time.h"
#include "framework/core/pools/PoolManager.h"
#include "framework/economy/numbers/AnimatedNumberInfoUiElement.h"
#include "framework/economy/panels/CommonUniversalScreen.h"
#include "framework/economy/rewards/RewardUIElementBase.h"
#include "framework/ui/screens/ScreensManager.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

namespace {

/// Runs the shipped overlay with the game's time stopped.
class Panel : public EconomyTest {
protected:
    Panel() {
        UseShippedAssets();
        UseConfigs({"Configs/SfxAudioConfig"});
        AddFile("Prefabs/GameStateManager.prefab", "components: {GameStateManager: {}}");
        AddFile("Prefabs/ScreensManager.prefab", R"(
            components:
              ScreensManager:
                universalScreenTemplate: {template: Screens/CommonUniversalScreen}
                uiBlockerTemplate: {template: Screens/UiBlocker})");
    }

    void ShowOverlay() {
        Boot();
        // With the scale at 0, whatever the tests wait for has to run on time that ignores the
        // scale.
        Time::SetScale(0);
        Overlay()->Show();
    }

    static Ref<CommonUniversalScreen> Overlay() {
        return ScreensManager::Instance()->GetUniversalScreen<CommonUniversalScreen>();
    }
    static Ref<SceneObject> Part(std::string_view name) { return Overlay()->Object().FindDescendant(name); }
    static std::string CoinsText() { return Part("Coins")->GetComponentInChildren<TextUniversal>()->GetText(); }

    void Fly(std::string_view type, int count) {
        // Cleared for each flight, because one test runs several in a row and compares the whole
        // string.
        _calls.clear();
        PlayCurrencyAnimation(type,
                              {.ShouldOverrideSpawnCount = true, .OverridenSpawnCount = count, .ShouldBlockUi = true},
                              Unowned([this] { _calls += "end"; }), Unowned([this] { _calls += "first,"; }));
    }

    std::string _calls;
};

TEST_F(Panel, CountsOnFromTheShownNumberAndLightsKeys) {
    ShowOverlay();
    EXPECT_EQ(CoinsText(), "100");
    Coins().AddResource(400);
    RunSeconds(0.2f);
    // The label is on its way from 100 to 500, so a value strictly between the two shows that it
    // counts instead of jumping.
    const int shown = std::stoi(CoinsText());
    EXPECT_TRUE(shown > 100 && shown < 500) << shown;
    Coins().AddResource(100);
    // One frame after the goal has risen to 600, the label must still be within 30 of what it
    // showed. A jump to 600 would be more than 100 away.
    RunFrames();
    EXPECT_NEAR(std::stoi(CoinsText()), shown, 30);
    RunSeconds(0.5f);
    EXPECT_EQ(CoinsText(), "600");

    const auto isLit = [](int slot) {
        return Part("Slots")->Child(slot).GetComponent<Image>()->GetColor() == Color{1, 1, 1, 1};
    };
    // The player starts with 2 keys, so the slot at index 1 is lit and the one at index 2 waits
    // for the third key.
    EXPECT_TRUE(isLit(1));
    EXPECT_FALSE(isLit(2));
    Keys().AddResource(1);
    EXPECT_TRUE(isLit(2));

    Overlay()->HideScreen();
    // The balance becomes 601, but a hidden overlay must keep the old text.
    Coins().AddResource(1);
    RunSeconds(1);
    EXPECT_EQ(CoinsText(), "600");
}

TEST_F(Panel, EveryFlightCallsBackOnceAndUnblocks) {
    ShowOverlay();
    Overlay()->SwitchPanelActivity("Key", false);
    // Besides plain flights, the list holds a count of zero, a type whose panel was just switched
    // off and a type the overlay does not know.
    const std::pair<const char*, int> flights[] = {{"Main", 6}, {"Main", 1}, {"Main", 0}, {"Key", 2}, {"Unknown", 3}};
    for (const auto& [type, count] : flights) {
        SCOPED_TRACE(fmt::format("{} x{}", type, count));
        Fly(type, count);
        // Covers both outcomes: a flight still under way has called nothing yet and blocks the UI,
        // while one that ended at once has already called back and blocks nothing.
        EXPECT_EQ(ScreensManager::Instance()->IsUiBlocked(), _calls.empty());
        RunSeconds(1.5f);
        EXPECT_EQ(_calls, "first,end");
        EXPECT_FALSE(ScreensManager::Instance()->IsUiBlocked());
        EXPECT_EQ(Part("Flights")->ChildCount(), 0);
    }
}

TEST_F(Panel, WrongFlightSettingsAreReportedAndStillCallBack) {
    AddFile("Economy/KeyFlight.asset", "type: CurrencyAnimationSettingsBase");
    ShowOverlay();
    // No frame runs between this call and the checks, so both callbacks must come, and the block
    // must be lifted, within the call itself.
    Fly("Key", 1);
    EXPECT_EQ(_calls, "first,end");
    EXPECT_FALSE(ScreensManager::Instance()->IsUiBlocked());
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Panel, ARewardIsPaidOnArrivalEvenIfItsElementHasGone) {
    ShowOverlay();
    const auto reward = Assets().Load<RewardSO>("Rewards/Key");
    const auto element = Instantiate(reward->UiElement(), Overlay()->Object());
    element->Initialize(reward);
    element->Collect(false);
    // The payment must not depend on the element. The balance is still 2 once the element is
    // destroyed, and becomes 3 when the flight has landed.
    Destroy(element->Object());
    EXPECT_EQ(Keys().Balance(), 2);
    RunSeconds(1.5f);
    EXPECT_EQ(Keys().Balance(), 3);
}

TEST_F(Panel, AFloatingNumberReturnsToItsPoolAndCallsBackOnlyAtItsEnd) {
    ShowOverlay();
    int calls = 0;
    const auto show = [&] {
        const auto object =
            PoolManager::Instance()->GetFromPool(Assets().Load<SceneObject>("Economy/FloatingNumber"), Part("Flights"));
        const auto number = object->GetComponent<AnimatedNumberInfoUiElement>();
        number->SetupForTransform(*Part("Coins"));
        number->Initialize("12", Color{1, 1, 1, 1}, Unowned([&] { ++calls; }));
        return number;
    };

    const auto first = show();
    EXPECT_EQ(first->Object().GetComponentInChildren<TextUniversal>()->GetText(), "+12");
    // An early Dispose returns the object to the pool without calling back. The next show gets the
    // same object, and the one call counted at the end comes from that second showing.
    first->Dispose();
    EXPECT_EQ(show(), first);
    RunSeconds(1.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(first->Object().IsActive());
}

}  // namespace

}  // namespace throng
