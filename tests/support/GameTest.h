#pragma once

#include "framework/levels/CommonLevelsManager.h"
#include "game/characters/RunningCharacter.h"
#include "game/crowd/LevelMultiplicatorCrowdController.h"
#include "support/MainSceneTest.h"

namespace throng {

/// The shipped game with one level of the test's choosing, played by touches.
///
///     BootTrack("- {template: Track/GateRow, position: [0, 0, 10]}");
///     StartRunning();
///     RunTo(15);
///     EXPECT_EQ(Crowd().MemberCount(), 11);
class GameTest : public MainSceneTest {
protected:
    static constexpr Vector2 FingerStart{540, 700};

    /// Opens the menu of a game whose only level is that template.
    void BootLevel(std::string_view level, std::string_view type = LevelTypes::Normal) {
        AddFile("Configs/Locations.asset",
                fmt::format("type: CommonLocationsSettings\n"
                            "locationInfos: [{{levelInfos: [{{name: Test, type: {}, levelPrefabAsset: {}}}]}}]",
                            type, level));
        BootToMenu();
    }

    /// The same, with those pieces (items of a YAML list, not indented) on a road whose finish line lies at z = 50.
    void BootTrack(std::string_view pieces = "", std::string_view kindOfLevel = "Levels/PlainLevel") {
        AddFile("Levels/Test.prefab", fmt::format("extends: {}\n"
                                                  "set: {{Finish: {{position: [0, 0, 50]}}}}\n"
                                                  "children:\n"
                                                  "- {{template: Track/Road50}}\n{}",
                                                  kindOfLevel, pieces));
        BootLevel("Levels/Test");
    }

    static LevelBase& Level() { return *LevelBase::Current(); }
    static LevelMultiplicatorCrowdController& Crowd() { return *LevelMultiplicatorCrowdController::Current(); }
    static Vector3 CrowdCenter() { return Level().CrowdController()->ControlPoint()->Position(); }
    /// Adds members as a gate does.
    static void GrowCrowdTo(int count) { Crowd().AddCharactersCountFromGate(count - Crowd().MemberCount(), 1, false); }

    /// Puts the finger down, and leaves it there.
    /// From the menu, once it is ready for a touch.
    void StartRunning() {
        if (Level().CurrentBaseLevelState() == LevelState::Menu)
            ASSERT_TRUE(RunUntil(&GameScreen::IsMenuReady));
        Press(FingerStart);
    }
    /// Moves the finger to that many logical pixels right of where it went down.
    void Steer(float pixels) { Move(FingerStart + Vector2(pixels, 0)); }
    void StopRunning() { Release(FingerStart); }
    void RunTo(float z) {
        ASSERT_TRUE(RunUntil([z] { return CrowdCenter().z >= z; }, 60)) << "stopped at z = " << CrowdCenter().z;
    }
    [[nodiscard]] bool RunUntilState(LevelState state, float maxSeconds = 60) {
        return RunUntil([state] { return Level().CurrentBaseLevelState() == state; }, maxSeconds);
    }
};

}  // namespace throng
