/*
 * Routes currency effects, bounces and visibility changes to the panel that is listed for a reward
 * type. The free PlayCurrencyAnimation finds the screen first, the screen then finds the panel,
 * and where either is missing the callbacks are run directly. While shown, the screen also passes
 * game state changes to GameStateChanged.
 */
#include "framework/economy/panels/CommonUniversalScreen.h"

#include "framework/economy/panels/CurrencyUiController.h"
#include "framework/ui/screens/ScreensManager.h"

namespace throng {

void CustomCurrencyAnimateInfo::Describe(Fields& fields) {
    fields("type", Type);
    fields("uiController", UiController);
}

void CommonUniversalScreen::Describe(Fields& fields) {
    ScreenBase::Describe(fields);
    fields("currencyInfos", _currencyInfos);
}

void CommonUniversalScreen::Show() {
    // The screen gets its show data before the base class shows it.
    Initialize(ShowData());
    ScreenBase::Show();
    const Ref<GameStateManager> states = GameStateManager::Instance();
    // AddUnique keeps one subscription even if Show runs twice without Hide.
    states->OnGameStateChanged.AddUnique(Bind(this, &CommonUniversalScreen::GameStateChanged));
    // The event tells only of later changes, so the present state is passed on by hand.
    GameStateChanged(states->GetGameState());
}

void CommonUniversalScreen::Hide() {
    ScreenBase::Hide();
    GameStateManager::Instance()->OnGameStateChanged -= Bind(this, &CommonUniversalScreen::GameStateChanged);
}

void CommonUniversalScreen::PlayCurrencyAnimation(std::string_view type, CurrencyAnimationSpawnInfo spawnInfo,
                                                  Action<> animationCallback, Action<> firstCollideCallback) {
    if (const Ref<CurrencyUiController> panel = FindPanel(type))
        panel->PlayCurrencyAnimation(spawnInfo, std::move(animationCallback), std::move(firstCollideCallback));
    else
        SkipCurrencyAnimation(animationCallback, firstCollideCallback);
}

void CommonUniversalScreen::BounceCurrency(std::string_view type) {
    if (const Ref<CurrencyUiController> panel = FindPanel(type))
        panel->Bounce();
}

void CommonUniversalScreen::SwitchPanelActivity(std::string_view type, bool isActive) {
    if (const Ref<CurrencyUiController> panel = FindPanel(type))
        panel->SwitchActivity(isActive);
}

// Matches the type exactly, and the first entry wins if two share one. An entry without a
// controller gives null, which callers treat like a type that is not listed.
Ref<CurrencyUiController> CommonUniversalScreen::FindPanel(std::string_view type) const {
    const auto found = std::ranges::find(_currencyInfos, type, &CustomCurrencyAnimateInfo::Type);
    return found == _currencyInfos.end() ? nullptr : found->UiController;
}

void PlayCurrencyAnimation(std::string_view type, CurrencyAnimationSpawnInfo spawnInfo, Action<> animationCallback,
                           Action<> firstCollideCallback) {
    if (const auto screen = ScreensManager::Instance()->GetUniversalScreen<CommonUniversalScreen>())
        screen->PlayCurrencyAnimation(type, spawnInfo, std::move(animationCallback), std::move(firstCollideCallback));
    else
        SkipCurrencyAnimation(animationCallback, firstCollideCallback);
}

}  // namespace throng
