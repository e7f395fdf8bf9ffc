/*
 * Builds a shop of two pages from prefabs and drives it by taps, checking the used skin, the
 * balance and the texts on the buttons. The fixture writes skins, prices and pages, boots, and
 * creates the screen once; Open then shows that same screen on a given page. The first page holds
 * vertical buttons that are selected before they act, the second a card page with a random unlock
 * and a video for coins.
 */
#include "engine/canvas/graphics/Text.h"
#include "framework/ads/AdvertisementManager.h"
#include "framework/economy/currencies/Currencies.h"
#include "framework/economy/rewards/ResourceDeepLinkImplementation.h"
#include "framework/samples/skins/ExampleSkins.h"
#include "framework/shop/ShopScreenLayouts.h"
#include "framework/shop/buttons/ShopButtonBase.h"
#include "framework/ui/screens/ScreensManager.h"
#include "support/ServicesTest.h"

namespace throng {

namespace {

// Counts requests to close instead of closing, so the shop stays on screen and a test can go on.
class TestShopScreen : public VerticalShopScreen {
public:
    int CloseCount = 0;

private:
    void CloseShop() override { ++CloseCount; }
};

// Carries the page to open, through the interface the shop reads it from.
struct PageInfo : ScreenBaseShowInfo, IShopScreenShowInfo {
    int Index = 0;

    int OpenSectionIndex() const override { return Index; }
};

/// A shop of the example kind: a vertical page with the plain info panel, and a horizontal one.
class ShopScreen : public ServicesTest {
protected:
    ShopScreen() {
        // Each of the four skins can be bought for 10 coins.
        for (const std::string id : {"first", "second", "third", "gift"})
            AddFile(id + ".asset", fmt::format("{{type: ExampleSkinReward, skin: {{skinId: {}}},"
                                               " skinGetInfos: [{{type: MainCurrency, value: 10}}]}}",
                                               id));
        // First is owned from the start. Gift is available but listed on neither page, so the link
        // is its one way into the shop.
        AddConfig("exampleSkins",
                  "{type: SkinsResourcesConfig, defaultSkins: [first], availableSkins: [first, second, third, gift]}");
        UseConfigs({"Configs/MainCurrency"});
        AddFile("Link.asset", "{type: ResourceDeepLinkImplementation, key: gift, reward: gift}");
        AddFile("Prefabs/GameContainer.prefab", "components: {GameContainer: {textsSettings: Configs/Texts}}");
        // Turns the shipped card into a vertical button. Plain is both the info panel and the
        // action button, so tapping it buys, uses or plays, while tapping the card's Face selects.
        AddFile("Row.prefab", R"(
            extends: Shop/Cards/Card
            components:
              VerticalShopButton: {replaces: HorizontalShopButton, infoPanel: Plain, actionButton: Plain}
            remove: [Info]
            children:
              - name: Plain
                components:
                  RectTransform: {anchor: Bottom, size: [200, 60]}
                  Image: {}
                  Button: {}
                  ShopButtonInfoPanelLegacy: {textInfo: Words, textPrice: Price, imagePrice: Coin, button: ., buttonImage: .}
                children:
                  - {name: Words, template: UI/Label}
                  - {name: Price, template: UI/Label}
                  - {name: Coin, template: UI/Icon})");
        // The order in sections gives the page numbers: Rows is 0 and Cards is 1. The names of the
        // page objects are what Page returns.
        AddFile("TestShop.prefab", R"(
            extends: Shop/Screen
            components:
              TestShopScreen: {closeButton: Back, sections: [Rows, Cards],
                               switchSectionLeft: Left, switchSectionRight: Right}
            remove: [HorizontalShopScreen]
            children:
              - {name: Left, template: UI/IconButton, components: {RectTransform: {position: [-400, 400]}}}
              - {name: Right, template: UI/IconButton, components: {RectTransform: {position: [400, 400]}}}
              - name: Rows
                components:
                  RectTransform: {}
                  VerticalShopSection:
                    rootSectionObject: .
                    subsectionsRoot: .
                    buttonTemplate: {template: Row}
                    subsectionTemplate: {template: Shop/Grids/Wide}
                    defaultDeepLinkSkin: Link
                    shopSubsections: [{subsectionSkins: [first, Rewards/Coin, second]}]
              - name: Cards
                template: Shop/Pages/Page
                components:
                  RectTransform: {margins: [0, 900, 0, 0]}
                  ExampleSkinShopSection:
                    replaces: HorizontalShopSection
                    buttonTemplate: {template: Shop/Cards/Card}
                    disableButtonsAtSkinsUnlocked: false
                    shopSubsections: [{subsectionSkins: [third]}]
                set:
                  GetMoney/ButtonGetAdMoney: {availableCollectsCount: 1})");
        Boot();
        _shop =
            ScreensManager::Instance()->InitializeScreen(Assets().Load<ScreenBase>("TestShop")).As<TestShopScreen>();
    }

    void RegisterTypes(TypeRegistry& types) override {
        ServicesTest::RegisterTypes(types);
        // TestShop.prefab names this class, so it must be known before the prefab is loaded in the
        // constructor.
        types.Add<TestShopScreen>();
    }

    // Passes the page on without a check, so a test can ask for one that does not exist. Calling
    // it again counts as a new show of the shop.
    void Open(int page) {
        const auto info = std::make_shared<PageInfo>();
        info->Index = page;
        ScreensManager::Instance()->ShowScreen(_shop, info);
        RunSeconds(1);
    }

    std::string Page() const { return _shop->CurrentSection()->Object().Name(); }
    static MainMoneyHandler& Coins() { return MainMoneyHandler::Instance(); }
    static const std::string& UsedSkin() { return ExampleSkinResourceHandler::Instance().UsedSkin(); }
    static std::string TextOf(std::string_view name) { return FindUiObject(name)->GetComponent<Text>()->GetText(); }

    Ref<TestShopScreen> _shop;
};

TEST_F(ShopScreen, ThePageAskedForIsClampedAndTheArrowsWrap) {
    // 7 is cut to the last page, 1, and -3 to page 0. The arrows wrap instead: right of Cards is
    // Rows, and left of Rows is Cards.
    Open(7);
    EXPECT_EQ(Page(), "Cards");
    TapObject("Right");
    EXPECT_EQ(Page(), "Rows");
    TapObject("Left");
    EXPECT_EQ(Page(), "Cards");
    Open(-3);
    EXPECT_EQ(Page(), "Rows");
}

TEST_F(ShopScreen, AVerticalButtonIsSelectedFirstAndThenActedOn) {
    // Exactly the price of one skin, so second can be bought once and nothing else can.
    Coins().SetResource(10);
    Open(0);
    // The panel stays hidden until its button is selected.
    EXPECT_FALSE(IsOnScreen("second/Plain"));
    TapObject("second/Face");
    EXPECT_EQ(TextOf("second/Price"), "10");
    // One tap both buys the skin and puts it on, after which the text offers to play.
    TapObject("second/Plain");
    EXPECT_EQ(UsedSkin(), "second");
    EXPECT_EQ(TextOf("second/Words"), "Play");

    TapObject("first/Face");
    EXPECT_EQ(TextOf("first/Words"), "Use");
    // Selecting an owned skin does not put it on; that takes the tap on its panel.
    EXPECT_EQ(UsedSkin(), "second");
    TapObject("first/Plain");
    EXPECT_EQ(UsedSkin(), "first");
    // The same button acts for the third state now: the skin is in use, so it asks to close the
    // shop.
    TapObject("first/Plain");
    EXPECT_EQ(_shop->CloseCount, 1);
}

TEST_F(ShopScreen, ACollectedLinksSkinTakesTheFirstButton) {
    Assets().Load<ResourceDeepLinkImplementation>("Link")->Apply();
    Open(0);
    const auto& buttons = _shop->CurrentSection().As<ShopSection>()->CreatedButtons();
    // The page lists three rewards, but Rewards/Coin gets no button. The collected gift stands
    // where first would be, and second keeps its place.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->Skin()->Id(), "gift");
    EXPECT_EQ(buttons[1]->Skin()->Id(), "second");
}

TEST_F(ShopScreen, ChangesOfTheBalanceRefreshItOnceAFrame) {
    int refreshes = 0;
    _shop->OnSectionRefresh += Unowned([&] { ++refreshes; });
    Coins().AddResource(1);
    Coins().AddResource(1);
    // The first change refreshes within the call itself, and the second, in the same frame, adds
    // nothing.
    EXPECT_EQ(refreshes, 1);
    // Lets the frame end, so that the next change may refresh again.
    RunFrames(2);
    Coins().AddResource(1);
    EXPECT_EQ(refreshes, 2);
}

TEST_F(ShopScreen, TheLastSkinNeedsNoSearchAndAfterItNoMoneyIsTaken) {
    Coins().SetResource(5000);
    Open(1);
    // The page has one skin, third, so the random unlock has nothing to choose between and the
    // skin is in use right after the tap.
    TapObject("UnlockRandom");
    EXPECT_EQ(UsedSkin(), "third");
    const float balance = Coins().Balance();
    // The section keeps its buttons when everything is unlocked, as set by
    // disableButtonsAtSkinsUnlocked, so this tap finds one. With 5000 coins to start with, an
    // unchanged balance is not for want of money.
    TapObject("UnlockRandom");
    EXPECT_EQ(Coins().Balance(), balance);
}

TEST_F(ShopScreen, TheVideoButtonStopsAtItsLimitUntilTheNextShow) {
    // Returns the coins gained by one tap on the video button. The balance is read after a wait,
    // so that coins from before do not count, and the 4 seconds after the tap leave time for the
    // video to end. A button that has reached its limit gives 0.
    const auto coinsFromVideo = [this] {
        RunSeconds(3);
        const float before = Coins().Balance();
        TapObject("GetMoney");
        RunSeconds(4);
        return Coins().Balance() - before;
    };
    AdvertisementManager::Instance().DummyCall();
    Open(1);
    EXPECT_GT(coinsFromVideo(), 0);
    // GetMoney allows one collect for a show, set by availableCollectsCount, so the second tap
    // pays nothing.
    EXPECT_EQ(coinsFromVideo(), 0);
    // Showing the shop again resets that count, with no restart needed.
    Open(1);
    EXPECT_GT(coinsFromVideo(), 0);
}

}  // namespace

}  // namespace throng
