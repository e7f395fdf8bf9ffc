/*
 * Gives the screen tests a booted ScreensManager whose screens are written as YAML strings by the
 * tests themselves. The constructor prepares the assets and a default manager prefab, AddScreen
 * and ButtonAt compose further prefabs, and Boot then starts the game with them. Files and manager
 * fields therefore have to be set before Boot or ShowHome. The remaining helpers look objects up
 * by name and read their state.
 */
#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Time.h"
#include "framework/ui/screens/ScreensManager.h"
#include "support/CanvasTouch.h"
#include "support/FrameworkTest.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace throng {

// Empty types are enough, since tests ask for a screen by its type; the prefab added under the
// same name supplies the content.
class Home : public ScreenBase {};
class Map : public ScreenBase {};
class Battle : public ScreenBase {};
class Offer : public PopupBase {};
class Question : public PopupBase {};

/// The shipped manager, with small screens in its folder.
class ScreensFixture : public FrameworkTest {
protected:
    /// Components that make a screen fade in and out over half a second.
    static constexpr std::string_view Fading = "DynamicUiElementsSequence: {}, DynamicUiElement: {animationsSettings: "
                                               "[{type: FadeUiTweenSettings, duration: 0.5}]}";

    /// Switches by alpha, which IsOn reads.
    static constexpr std::string_view Lamp = "SwitchableUiCanvasGroupElement: {}";

    ScreensFixture() {
        UseShippedAssets();
        UseConfigs({"Configs/MusicAudioConfig", "Configs/SfxAudioConfig"});
        AddFile("Prefabs/GameStateManager.prefab", "components: {GameStateManager: {}}");
        // Writes the manager prefab without extras; a test that needs more fields calls this again
        // before Boot.
        SetManagerFields("");
    }

    void RegisterTypes(TypeRegistry& types) override {
        FrameworkTest::RegisterTypes(types);
        types.Add<Home, Map, Battle, Offer, Question>();
    }

    void SetManagerFields(std::string_view fields) {
        // The fields land inside the braces of ScreensManager. Empty fields leave a trailing
        // comma, which YAML allows in a flow mapping.
        AddFile("Prefabs/ScreensManager.prefab",
                fmt::format("components: {{EventSystem: {{}}, ScreensManager: {{screensFolder: Screens, "
                            "uiBlockerTemplate: {{template: Screens/UiBlocker}}, {}}}}}",
                            fields));
    }

    /// Both are the insides of YAML flow collections.
    void AddScreen(std::string_view name, std::string_view components, std::string_view children = "") {
        AddFile(fmt::format("Screens/{}.prefab", name),
                fmt::format("components: {{{}}}\nchildren: [{}]", components, children));
    }

    void ShowHome(std::string_view components, std::string_view children) {
        AddScreen("Home", fmt::format("Home: {{}}, {}", components), children);
        Boot();
        Screens().ShowScreen<Home>();
    }

    /// A child that is a button at that height.
    static std::string ButtonAt(std::string_view name, int y, std::string_view moreComponents = "") {
        // The closing comma lets calls be joined with + into one list. With no more components,
        // Back at 300 gives "{name: Back, components: {RectTransform: {position: [0, 300]}, Image:
        // {}, Button: {}, }},".
        return fmt::format(
            "{{name: {}, components: {{RectTransform: {{position: [0, {}]}}, Image: {{}}, Button: {{}}, {}}}}},", name,
            y, moreComponents);
    }

    static ScreensManager& Screens() { return *ScreensManager::Instance(); }

    // Only full alpha counts, so false may also mean half faded. The object needs a CanvasGroup,
    // which Lamp or Fading brings along.
    static bool IsOn(std::string_view name) { return Part<CanvasGroup>(name)->Alpha() == 1; }

    static bool CanTouch(std::string_view name) {
        // An object that is not found counts as untouchable, whereas Part requires the name to
        // exist below the manager.
        const Ref<SceneObject> object = FindUiObject(name);
        return object && ProbeUi(*object).IsReachable();
    }

    template <class T>
    static Ref<T> Part(std::string_view name) {
        return Screens().Object().FindDescendant(name)->GetComponent<T>();
    }
};

}  // namespace throng
