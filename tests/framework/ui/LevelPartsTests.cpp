/*
 * Checks the interface parts that describe the current level: its number, switches that follow its
 * properties, and tutorial hints. ShowParts creates a level with known properties, spawns a
 * template of parts and shows them, after which a test reads the texts or the children left
 * active.
 */
#include "../levels/LevelsFixture.h"
#include "engine/canvas/graphics/Text.h"
#include "framework/ui/level/CommonLevelInfoUiController.h"

namespace throng {

namespace {

class LevelParts : public LevelsFixture {
protected:
    /// Shows the parts of that template over a bonus level with a tutorial.
    Ref<SceneObject> ShowParts(std::string_view text) {
        AddFile("Prefabs/CommonLevelsManager.prefab", "components: {CommonLevelsManager: {}}");
        AddFile("Plain.prefab",
                "components: {CommonLevel: {levelType: Bonus, levelGameMode: race, tutorialType: TapInput}}");
        AddFile("Parts.prefab", text);
        Boot();
        // The level has to exist before the parts are shown, because they read its type, mode and
        // tutorial.
        Levels().CreateLevel();
        const Ref<SceneObject> parts = Spawn("Parts");
        // The template is spawned outside a screen, so its components are shown by hand.
        for (const Ref<IScreenComponent>& part : parts->GetComponentsInChildren<IScreenComponent>())
            part->Show();
        return parts;
    }

    // Joins the names in child order without a separator, so AC means that A and C are active and
    // the others are not.
    static std::string ActiveChildren(const SceneObject& parent) {
        std::string names;
        for (const Ref<SceneObject>& child : parent.Children())
            names += child->IsActive() ? child->Name() : "";
        return names;
    }
};

TEST_F(LevelParts, AFreshInstallIsOnLevelOneByEitherCount) {
    const Ref<SceneObject> parts = ShowParts(R"(
        children:
          - name: Wins
            components:
              Text:
              TextUniversal:
              CompletedLevelsNumberUiElement: {shouldUseCustomFormat: true, customFormat: "Level {0}"}
          - name: Place
            components:
              Text:
              TextUniversal:
              LevelIndexUiElement: {shouldUseCustomFormat: true, customFormat: "Level {0}"})");

    // Without this check the loop below would pass even if no text were found.
    EXPECT_THAT(parts->GetComponentsInChildren<Text>(), testing::SizeIs(2));
    // The count of completed levels also reads 1 here, although no level has been won yet.
    for (const Ref<Text>& number : parts->GetComponentsInChildren<Text>())
        EXPECT_EQ(number->GetText(), "Level 1");
}

TEST_F(LevelParts, SwitchesFollowTheLevelsTypeModeAndTutorial) {
    // Each child starts in the opposite of its expected state, so a switch that does nothing would
    // be noticed. A and C match the level and turn on. B matches too but is inverted, and D asks
    // for EightInput while the level has TapInput, so both turn off.
    const Ref<SceneObject> parts = ShowParts(R"(
        components:
          CommonLevelInfoUiController:
            infos:
              - {type: LevelTypeUiInfo, levelType: Bonus, switchableUiElement: A}
              - {type: LevelTypeUiInfo, levelType: Bonus, isInvert: true, switchableUiElement: B}
              - {type: LevelGameModeUiInfo, gameMode: race, switchableUiElement: C}
              - {type: LevelTutorialInfoUiInfo, tutorialType: EightInput, switchableUiElement: D}
        children:
          - {name: A, active: false, components: &switch {SwitchableUiGoElement: {switcher: {enabledGameObjects: [.]}}}}
          - {name: B, components: *switch}
          - {name: C, active: false, components: *switch}
          - {name: D, components: *switch})");

    EXPECT_EQ(ActiveChildren(*parts), "AC");
}

TEST_F(LevelParts, OnlyTheHintThatTheLevelAsksForShows) {
    // Eight starts active and Tap inactive, so the component has to hide the wrong hint as well as
    // show the right one.
    const Ref<SceneObject> parts = ShowParts(R"(
        components:
          CommonLevelTutorualUiComponent:
            levelTutorialInfos: [{type: EightInput, tutorial: Eight}, {type: TapInput, tutorial: Tap}]
        children: [{name: Eight}, {name: Tap, active: false}])");

    EXPECT_EQ(ActiveChildren(*parts), "Tap");
}

}  // namespace

}  // namespace throng
