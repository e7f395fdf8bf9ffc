/*
 * Reads from the live scene what a finger could do just now: which buttons answer, which of them
 * leads onward, and whether a point steers the crowd. The answers describe the moment of the call,
 * so a caller asks again as the screens change.
 */
#include "playtest/player/Controls.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/input/HitTest.h"
#include "engine/canvas/widgets/Selectable.h"
#include "engine/scene/Objects.h"
#include "framework/economy/currencies/Currencies.h"
#include "framework/input/ButtonPointerListener.h"
#include "framework/levels/state/GameStateManager.h"
#include "game/screens/GameScreen.h"

#include <algorithm>

namespace throng {

namespace {

/// How the names of the buttons that lead onward begin, the most wanted first.
constexpr std::string_view OnwardNames[] = {
    "Accept", "CloseAd", "Chest", "Collect", "Next", "Retry", "Continue", "NoThanks", "LoseSkin", "Close", "Back",
};

}  // namespace

std::vector<Control> ReachableControls() {
    std::vector<Control> controls;
    for (const Ref<Canvas>& canvas : FindComponents<Canvas>()) {
        // A nested canvas is passed over because the search from its outer canvas already finds
        // its controls; otherwise they would be listed twice.
        if (const Ref<SceneObject> parent = canvas->Object().Parent(); parent && parent->GetComponentInParent<Canvas>())
            continue;
        for (const Ref<Selectable>& control : canvas->Object().GetComponentsInChildren<Selectable>()) {
            if (!Canvas::IsShowing(control->Object()) || !control->AcceptsInput())
                continue;
            if (const UiProbe probe = ProbeUi(control->Object()); probe.IsVisible && probe.IsReachable())
                controls.push_back({control->Name(), probe.TouchPoint});
        }
    }
    return controls;
}

std::optional<Control> WayOnward(const std::vector<Control>& controls) {
    // The order of the names decides, not that of the controls: with Close and Next both in reach,
    // Next wins. A chest with no key to pay for it is passed over, and the search goes on to the
    // next name.
    for (const std::string_view name : OnwardNames) {
        const auto found =
            std::ranges::find_if(controls, [&](const Control& each) { return each.Name.starts_with(name); });
        if (found != controls.end() && (name != "Chest" || KeysCurrencyHandler::Instance().IsEnoughCurrency(1)))
            return *found;
    }
    return std::nullopt;
}

bool CanSteerFrom(Vector2 point) {
    const Ref<SceneObject> hit = HitTest(point);
    // The object hit must itself carry the listener, so anything else that takes the hit rules
    // steering out.
    if (!hit || !hit->GetComponent<ButtonPointerListener>() || !hit->GetComponentInParent<GameScreen>())
        return false;
    const GameState state = GameStateManager::Instance()->GetGameState();
    return state == GameState::Menu || state == GameState::Game;
}

}  // namespace throng
