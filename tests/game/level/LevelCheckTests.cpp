/*
 * Builds a game with a single small level, breaks one thing about it at a time, and checks that
 * the level check names the place to mend and the reason. Each case is a finish, some pieces of
 * track, an entry in the list of levels and perhaps a limit on crowding, which the fixture writes
 * into two files before it boots the game and collects the errors. Cases that come close to a
 * mistake but are allowed are listed with the others and must give no errors.
 */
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

// The files that ErrorsOf writes stay in place afterwards, so a test can replace one of them and
// call CheckedErrors on the rest.
class LevelChecks : public MainSceneTest {
protected:
    /// Boots the shipped game over the fixtures, and checks its levels.
    std::vector<std::string> CheckedErrors(const std::optional<CrowdingLimit>& limit = {}) {
        UseShippedAssets();
        Boot();
        const bool isSound = CheckLevels(limit);
        std::vector<std::string> errors = TakeErrors();
        // The answer of the check and its errors must tell the same story, in the cases that pass
        // as well as in those that fail.
        EXPECT_EQ(isSound, errors.empty());
        return errors;
    }

    /// Of a game whose only level has its finish there, and those pieces on 50 m of road.
    std::vector<std::string> ErrorsOf(std::string_view finish, std::string_view pieces = "",
                                      std::string_view entry = "{name: Test, levelPrefabAsset: Levels/Test}",
                                      const std::optional<CrowdingLimit>& limit = {}) {
        AddFile("Configs/Locations.asset", fmt::format("type: CommonLocationsSettings\n"
                                                       "locationInfos:\n"
                                                       "- levelInfos:\n"
                                                       "  - {}",
                                                       entry));
        AddFile("Levels/Test.prefab", fmt::format("extends: Levels/PlainLevel\n"
                                                  "set: {{Finish: {{position: {}}}}}\n"
                                                  "children:\n"
                                                  "- {{template: Track/Road50}}\n{}",
                                                  finish, pieces));
        return CheckedErrors(limit);
    }
};

std::string Coins(int lines) {
    std::string pieces;
    // The lines lie at z = 10 to 29 and then start over, so 60 of them put three at each metre and
    // make the stretch denser, not longer.
    for (int i = 0; i < lines; ++i)
        pieces += fmt::format("- {{template: Track/CoinLine, position: [0, 0, {}]}}\n", 10 + i % 20);
    return pieces;
}

TEST_F(LevelChecks, ALevelThatCannotBeFinishedOrPlayedIsRefusedAtTheLineToMend) {
    // A finish exactly at the end of the road still counts as on it, and this level is the sound
    // one that the cases below depart from.
    EXPECT_THAT(ErrorsOf("[0, 0, 50]", Coins(20)), ElementsAre());
    // A pit is no gap: the crowd falls into it.
    EXPECT_THAT(ErrorsOf("[0, 0, 100]", "- {template: Track/Pit, position: [0, 0, 50]}\n"
                                        "- {template: Track/Road50, position: [0, 0, 60]}"),
                ElementsAre());
    // The game plays 300 coins in 20 m; only a caller that weighs stretches sets a bound.
    EXPECT_THAT(ErrorsOf("[0, 0, 50]", Coins(60)), ElementsAre());

    // An empty Message marks a level that must pass, and Where is then not looked at.
    struct Fault {
        std::string Finish;
        std::string Pieces;
        std::string Where;
        std::string Message;
        std::string Entry = "{name: Test, levelPrefabAsset: Levels/Test}";
        std::optional<CrowdingLimit> Limit;
    };
    // At most 256 pieces in 40 m. The text is the caller's own reason and ends the error. The 60
    // coin lines hold 300 coins in 20 m, so the case that passes this limit fails, while the same
    // level passed above without one.
    const CrowdingLimit limit{40, 256, "the planner cannot weigh them"};
    // Left open on purpose: a case adds the left gate's fields, may add the right gate and a
    // position, and has to close the braces of the gate, the set and the piece itself.
    const std::string row = "- {template: Track/GateRow, set: {Left/Gate: ";
    const Fault faults[] = {
        {"[0, 0, -50]", "", "Levels/Test.prefab:2:", "the finish, at z = -50, lies behind the start"},
        {"[0, 0, 1e30]", "", "Levels/Test.prefab:2:", "lies on no road, and the road ends at z = 50"},
        {"[40, 0, 50]", "", "Levels/Test.prefab:2:", "lies on no road"},
        {"[0, 0, 50]", Coins(60), "Levels/Test.prefab:",
         "more than 256 pieces lie within 40 m of track, from z = "
         "6: the planner cannot weigh them",
         "{name: Test, levelPrefabAsset: Levels/Test}", limit},
        {"[0, 0, 100]", "- {template: Track/Road50, position: [0, 0, 60]}",
         "Levels/Test.prefab:5:", "the road has a gap from z = 50 to z = 60, where the crowd would run on nothing"},
        {"[0, 0, 100]", "- {template: Track/Road50, position: [0, 0, 50.5]}", "", ""},
        {"[0, 0, 100]",
         "- {template: Track/Road50, position: [20, 0, 50]}\n"
         "- {template: Track/Road20, position: [0, 0, 90]}",
         "Levels/Test.prefab:6:", "the road has a gap from z = 50 to z = 90"},
        {"[0, 0, 50]", "", "Configs/Locations.asset:4:",
         "the entry of 'Test' has type 'Bos', but Levels/Test is a level of type 'Normal' (its levelType): give the "
         "entry type: Normal, or leave type out",
         "{name: Test, type: Bos, levelPrefabAsset: Levels/Test}"},
        {"[0, 0, 50]", "", "Configs/Locations.asset:4:", "has type 'Boss', but Levels/Test is a level of type 'Normal'",
         "{name: Test, type: Boss, levelPrefabAsset: Levels/Test}"},
        // The count is set in this file, and its limit declared by the gate's own.
        {"[0, 0, 50]", row + "{count: 1000000000}}}",
         "Levels/Test.prefab:5:", "'count' is 1000000000, but the limit is 10000"},
        {"[0, 0, 50]", row + "{count: -1000000000}}}", "Levels/Test.prefab:5:", "but the limit is -10000"},
        {"[0, 0, 50]", row + "{count: 0, isMultiply: true, isPositive: false}}}", "Levels/Test.prefab:5:",
         "a gate that divides needs a count other than 0: give count: 1 or more, or isPositive: true"},
        // The runner that the level starts with joins the recruits before every multiplier.
        {"[0, 0, 50]",
         "- {template: Track/Recruits5, position: [0, 0, 10]}\n" + row +
             "{count: 5, isMultiply: true}, Right/Gate: {count: 15, isPositive: false}}, position: [0, 0, 20]}\n" +
             row + "{count: 33}, Right/Gate: {count: 15, isPositive: false}}, position: [0, 0, 30]}\n" + row +
             "{count: 5, isMultiply: true}, Right/Gate: {count: 15, isPositive: false}}, position: [0, 0, 40]}",
         "Levels/Test.prefab:8:", "the best way through has 315 members here, at z = 40, but the crowd has 300 slots"},
        // Recruits off the road are never met.
        {"[0, 0, 50]",
         "- {template: Track/Recruits10, position: [40, 0, 10]}\n" + row +
             "{count: 61, isMultiply: true}}, position: [0, 0, 20]}",
         "", ""},
        {"[0, 0, 50]", "- {name: Fade, components: {ScrollEdgeFade: {length: 0}}}",
         "Levels/Test.prefab:5:", "length must be above 0"},
        // Laid over a template that has none, and wrong in itself.
        {"[0, 0, 50]", "- {template: UI/ScrollView, components: {ScrollEdgeFade: {length: 0}}}",
         "Levels/Test.prefab:5: length must be above 0", "length must be above 0"},
        {"[0, 0, 50]", "- {name: Bonus, components: {DummyBonusController: {maxProgressDistance: 0}}}",
         "Levels/Test.prefab:5:", "maxProgressDistance must be above 0"},
    };
    for (const Fault& fault : faults) {
        // Each case writes both files again, so nothing of the one before is left in them.
        const std::vector<std::string> errors = ErrorsOf(fault.Finish, fault.Pieces, fault.Entry, fault.Limit);
        if (fault.Message.empty())
            EXPECT_THAT(errors, ElementsAre()) << fault.Pieces;
        else
            EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr(fault.Where), HasSubstr(fault.Message))))
                << fault.Finish << "\n"
                << fault.Pieces;
    }
}

TEST_F(LevelChecks, AnEmptyLevelOrGateIsFoundWithItsFile) {
    // Besides showing that the level is sound, this writes the list that names Levels/Test, which
    // the next check relies on.
    ASSERT_THAT(ErrorsOf("[0, 0, 50]"), ElementsAre());
    // Only the level is emptied, and CheckedErrors is called directly, since ErrorsOf would write
    // the level anew.
    AddFile("Levels/Test.prefab", "{}");
    EXPECT_THAT(CheckedErrors(), ElementsAre(AllOf(HasSubstr("Levels/Test.prefab: 'Levels/Test' is listed as a level"),
                                                   HasSubstr("has no LevelBase"))));

    // Every gate of the shipped rows then has nothing to show its count with: the emptied template is named, and where
    // the row lays a gate over it.
    AddFile("Track/Gate.prefab", "{}");
    // ErrorsOf puts a proper level back, so the errors left are those of the emptied gate. How
    // many there are is left open, but there must be at least one, as Each alone would accept an
    // empty list.
    EXPECT_THAT(ErrorsOf("[0, 0, 50]", "- {template: Track/GateRow}"),
                AllOf(Not(IsEmpty()),
                      Each(AllOf(HasSubstr("Track/Gate.prefab: this template has no Gate, so the one that "),
                                 HasSubstr("Track/GateRow.prefab:3 lays over it (on 'Left')"),
                                 HasSubstr("has only the fields set there: a gate shows its count with a textGate")))));
}

}  // namespace

}  // namespace throng
