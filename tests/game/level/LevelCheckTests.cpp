#include "game/level/LevelCheck.h"
#include "support/MainSceneTest.h"

namespace throng {

namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class LevelChecks : public MainSceneTest {
protected:
    /// Boots the shipped game over the fixtures, and checks its levels.
    std::vector<std::string> CheckedErrors() {
        UseShippedAssets();
        Boot();
        const bool isSound = CheckLevels();
        std::vector<std::string> errors = TakeErrors();
        EXPECT_EQ(isSound, errors.empty());
        return errors;
    }

    /// Of a game whose only level has its finish there, and those pieces on 50 m of road.
    std::vector<std::string> ErrorsOf(std::string_view finish, std::string_view pieces = "") {
        AddFile("Configs/Locations.asset",
                "type: CommonLocationsSettings\n"
                "locationInfos: [{levelInfos: [{name: Test, levelPrefabAsset: Levels/Test}]}]");
        AddFile("Levels/Test.prefab", fmt::format("extends: Levels/PlainLevel\n"
                                                  "set: {{Finish: {{position: {}}}}}\n"
                                                  "children:\n"
                                                  "- {{template: Track/Road50}}\n{}",
                                                  finish, pieces));
        return CheckedErrors();
    }
};

std::string Coins(int lines) {
    std::string pieces;
    for (int i = 0; i < lines; ++i)
        pieces += fmt::format("- {{template: Track/CoinLine, position: [0, 0, {}]}}\n", 10 + i % 20);
    return pieces;
}

TEST_F(LevelChecks, ALevelThatCannotBeFinishedOrPlayedIsRefusedAtTheLineToMend) {
    EXPECT_THAT(ErrorsOf("[0, 0, 50]", Coins(20)), ElementsAre());

    struct Fault {
        std::string Finish;
        std::string Pieces;
        std::string Where;
        std::string Message;
    };
    const std::string row = "- {template: Track/GateRow, set: {Left/Gate: ";
    const Fault faults[] = {
        {"[0, 0, -50]", "", "Levels/Test.prefab:2:", "the finish, at z = -50, lies behind the start"},
        {"[0, 0, 1e30]", "", "Levels/Test.prefab:2:", "lies on no road, and the road ends at z = 50"},
        {"[40, 0, 50]", "", "Levels/Test.prefab:2:", "lies on no road"},
        {"[0, 0, 50]", Coins(60), "Levels/Test.prefab:", "more than 256 pieces lie within 40 m"},
        // The count is set in this file, and its limit declared by the gate's own.
        {"[0, 0, 50]", row + "{count: 1000000000}}}",
         "Levels/Test.prefab:5:", "'count' is 1000000000, but the limit is 10000"},
        {"[0, 0, 50]", row + "{count: -1000000000}}}", "Levels/Test.prefab:5:", "but the limit is -10000"},
    };
    for (const Fault& fault : faults) {
        EXPECT_THAT(ErrorsOf(fault.Finish, fault.Pieces),
                    ElementsAre(AllOf(HasSubstr(fault.Where), HasSubstr(fault.Message))))
            << fault.Finish << "\n"
            << fault.Pieces;
    }
}

TEST_F(LevelChecks, AnEmptyLevelOrGateIsFoundWithItsFile) {
    ASSERT_THAT(ErrorsOf("[0, 0, 50]"), ElementsAre());
    AddFile("Levels/Test.prefab", "");
    EXPECT_THAT(CheckedErrors(), ElementsAre(AllOf(HasSubstr("Levels/Test.prefab: 'Levels/Test' is listed as a level"),
                                                   HasSubstr("has no LevelBase"))));

    // Every gate of the shipped rows then has nothing to show its count with, and whatever holds a row says so.
    AddFile("Track/Gate.prefab", "");
    EXPECT_THAT(
        ErrorsOf("[0, 0, 50]", "- {template: Track/GateRow}"),
        AllOf(Not(IsEmpty()), Each(AllOf(HasSubstr("Track/GateRow.prefab:3:"), HasSubstr("a gateSpriteRenderer")))));
}

}  // namespace

}  // namespace throng
