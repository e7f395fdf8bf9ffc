/*
 * Drives the toast manager through a booted screen setup and reads the result off the popups. The
 * fixture writes a toast config, a line template and two popup screens, all before Boot. The tests
 * then ask the ToastManager singleton for toasts, or call one popup implementation directly. Time
 * is advanced by hand, so the checks depend on how long a text stays up and how long the hide
 * takes.
 */
#include "ScreensFixture.h"
#include "engine/canvas/graphics/Text.h"
#include "framework/ui/toasts/ToastManager.h"
#include "framework/ui/toasts/ToastNotificationPopup.h"
#include "framework/ui/toasts/ToastPopup.h"

namespace throng {

namespace {

class Toasts : public ScreensFixture {
protected:
    Toasts() {
        // The two textual toasts carry just a text, while the network toast names the popup screen
        // it opens. The implementations list holds one entry for each of these two ways of
        // showing.
        AddConfig("TestToasts", R"(
            type: ToastConfig
            noVideoAvailableToast: {type: TextualToastInfo, text: video}
            noMainCurrencyToast: {type: TextualToastInfo, text: coins}
            noNetworkToast: {type: ToastNoNetworkPopupInfo, text: offline, popupType: ToastNotificationPopup}
            implementations: [{type: TextualToastImplementation}, {type: ToastPopupImplementation}])");
        AddFile("Line.prefab", "components: {RectTransform: {}, Text: {}, ToastUiElement: {}}");
        // Doubled braces come out of fmt::format as single ones. The screen text below is a plain
        // literal, so its braces are single.
        AddScreen("ToastPopup", fmt::format("ToastPopup: {{uiElementTemplate: {{template: Line}}}}, {}", Fading));
        AddScreen(
            "ToastNotificationPopup",
            "ToastNotificationPopup: {text: ., image: Retry, tryAgainButton: Retry, tryAgainButtonSwitcher: Retry, "
            "claimAnimationSequence: Retry}, TextUniversal: {}",
            ButtonAt("Retry", 0, "SwitchableUiButtonElement: {switchType: Activity}, DynamicUiElementsSequence: {}"));
    }

    // Gives an empty string when the popup is not shown or has no Text below it, so a comparison
    // with a real text also proves that the popup is up.
    static std::string ShownText() {
        const auto popup = Screens().GetScreen<ToastPopup>();
        const auto text = popup->Object().GetComponentInChildren<Text>();
        return popup->IsShown() && text ? text->GetText() : "";
    }
};

TEST_F(Toasts, TextsQueueWithoutDuplicatesAndOneThatComesDuringTheHideIsSeen) {
    Boot();
    // With the time scale at zero the queue still has to move on, so toasts must not depend on
    // scaled time.
    Time::SetScale(0);
    ToastManager& toasts = ToastManager::Instance();
    // Four requests hold two distinct texts. If the repeats were queued, the popup would still be
    // showing texts at 1.7 + 1.55 = 3.25 seconds instead of hiding.
    for (int i = 0; i < 2; ++i) {
        toasts.ShowNoVideo();
        toasts.ShowNoMainCurrency();
    }
    EXPECT_EQ(ShownText(), "video");
    RunSeconds(1.7f);
    EXPECT_EQ(ShownText(), "coins");
    RunSeconds(1.55f);
    // An assertion that stops the test, because the next request means something only if it
    // arrives during the hide.
    ASSERT_TRUE(Screens().GetScreen<ToastPopup>()->IsHiding());

    toasts.ShowNoVideo();
    RunSeconds(1);
    EXPECT_EQ(ShownText(), "video");
    RunSeconds(1.2f);
    EXPECT_FALSE(Screens().GetScreen<ToastPopup>()->IsActive());
}

TEST_F(Toasts, TryingAgainClosesTheNoticeOnlyOnceTheNetworkIsBack) {
    TestDevice().HasNetwork = false;
    Boot();
    ToastManager::Instance().ShowNoNetwork();
    // The first tap comes while the device is still offline, so the notice has to stay.
    TapObject("Retry");
    EXPECT_TRUE(IsOnScreen("Retry"));

    TestDevice().HasNetwork = true;
    RunSeconds(2);
    TapObject("Retry");
    EXPECT_FALSE(IsOnScreen("Retry"));
}

TEST_F(Toasts, APopupOfTheWrongKindIsRefused) {
    AddScreen("Offer", "Offer: {}");
    // Offer is a registered screen but not a toast popup, so TryShow has to answer false instead
    // of opening it.
    AddFile("Odd.asset", "{type: ToastPopupInfo, popupType: Offer}");
    Boot();
    EXPECT_FALSE(ToastPopupImplementation().TryShow(Assets().Load<ToastInfoBase>("Odd")));
}

}  // namespace

}  // namespace throng
