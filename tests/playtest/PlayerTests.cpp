/*
 * Lets simulated players of different kinds play small levels written for these tests, and checks
 * how the attempts end. The fixture writes the levels into a temporary asset folder, which a new
 * Session then reads beside its usual assets. A Playthrough drives that session and yields the
 * attempts and a hash of the final state. The last test needs no session: it checks the JSON
 * report made from a hand-written attempt.
 */
#include "playtest/Session.h"
#include "playtest/player/Playthrough.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace throng {

namespace {

using testing::AllOf;
using testing::HasSubstr;

// The names here are what Play takes as its level, and the asset paths must match the files that
// the fixture's constructor writes. Boxing is also marked as a boss level.
constexpr std::string_view Locations = R"(
type: CommonLocationsSettings
locationInfos:
  - levelInfos:
      - {name: Traps, levelPrefabAsset: Levels/Traps}
      - {name: Cannon, levelPrefabAsset: Levels/Cannon}
      - {name: Boxing, type: Boss, levelPrefabAsset: Levels/Boxing}
      - {name: Endless, levelPrefabAsset: Levels/Endless}
)";

/// Each piece here takes most of a crowd that runs straight on.
constexpr std::string_view Traps = R"(
extends: Levels/PlainLevel
set: {Finish: {position: [0, 0, 110]}}
children:
  - {template: Track/Road50}
  - {template: Track/GateRow, position: [0, 0, 12], set: {Left/Gate: {count: 5, isMultiply: true}, Right/Gate: {count: 11}}}
  - {template: Track/Spikes, position: [0, 0, 25]}
  - {template: Track/MovingWall, position: [0, 0, 38]}
  - {template: Track/MovingPlatform, position: [0, 0, 50]}
  - {template: Track/Road50, position: [0, 0, 60]}
  - {template: Track/Enemies20, position: [0, 0, 72]}
  - {template: Track/BrickRow, name: Wall, position: [0, 0, 100]}
  - template: Track/DestroyButton
    position: [-4, 0, 88]
    components: {DestroyButton: {destroyableObjects: [../Wall/Wall1, ../Wall/Wall2, ../Wall/Wall3, ../Wall/Wall4]}}
)";

// A level whose finish line lies at z = 20, with one gate at z = 8 that has the given count. The
// doubled braces are fmt's way to write a single one, so "{{count: {}}}" with 3 gives "{count:
// 3}".
std::string ShortLevel(std::string_view kind, int recruits) {
    return fmt::format("extends: {}\n"
                       "set: {{Finish: {{position: [0, 0, 20]}}}}\n"
                       "children:\n"
                       "- {{template: Track/Road20}}\n"
                       "- {{template: Track/Gate, position: [0, 0, 8], components: {{Gate: {{count: {}}}}}}}",
                       kind, recruits);
}

// Writes all levels before a session can start, as Play opens its session on the finished folder.
class PlayerTest : public testing::Test {
protected:
    // Held by value, so that a test can read it after Play has destroyed the session and the
    // playthrough.
    struct Outcome {
        Attempt First;
        std::string Hash;
    };

    PlayerTest() {
        WriteFile(Assets.Path() / "Configs/Locations.asset", Locations);
        WriteFile(Assets.Path() / "Levels/Traps.prefab", Traps);
        WriteFile(Assets.Path() / "Levels/Cannon.prefab", ShortLevel("Levels/CannonLevel", 3));
        WriteFile(Assets.Path() / "Levels/Boxing.prefab", ShortLevel("Levels/BoxingLevel", 120));
        // A finish so far off that the crowd runs on and on, and never comes nearer to it.
        WriteFile(Assets.Path() / "Levels/Endless.prefab", "extends: Levels/PlainLevel\nset: {Finish: {position: [0, "
                                                           "0, 1e30]}}\nchildren: [{template: Track/Road200}]");
    }

    // Plays from the given level in a session of its own, so that two calls in one test share no
    // session. The session is declared first because the playthrough works on it and must be
    // destroyed before it. The result takes the first attempt, even if more were played.
    Outcome Play(PlayerKind kind, std::string level, std::filesystem::path shots = {}) {
        Session session({.Launch = {.Scene = Scene}, .ExtraAssets = {Assets.Path()}, .ShotFolder = shots});
        Playthrough playthrough(session, {.Kind = kind, .FirstLevel = std::move(level)});
        playthrough.Play();
        return {playthrough.Attempts().front(), playthrough.StateHash()};
    }

    // A member, so that a test can choose another scene before it calls Play.
    std::string Scene = "Scenes/Main";
    TemporaryFolder Assets;
};

// The peak of 12 shows which gate was taken: one runner plus the right gate's 11 makes 12, while
// the left gate would make 1 × 5 = 5. With at least 11 finishers, the traps may cost one member at
// most.
TEST_F(PlayerTest, TheGoodPlayerKeepsItsCrowdAtAThumbsSpeedAndTheBadOneLoses) {
    const Outcome good = Play(PlayerKind::Good, "Traps");
    EXPECT_TRUE(good.First.IsWin);
    EXPECT_EQ(good.First.PeakCrowd, 12);
    EXPECT_GE(good.First.Finishers, 11);
    // It must steer to win, and a thumb slides two screen widths a second at most.
    EXPECT_GT(good.First.PeakFingerSpeed, 0.5f);
    // The margin above 2 leaves room for rounding in the measured speed.
    EXPECT_LE(good.First.PeakFingerSpeed, 2.001f);

    EXPECT_FALSE(Play(PlayerKind::Bad, "Traps").First.IsWin);
}

// The cannon is judged by its multiplier, which must be more than twice the bad player's, and the
// boxing finish by a win. Checking the finish's name first makes sure that the level led to the
// intended one.
TEST_F(PlayerTest, TheFinishesArePlayedWellOrBadly) {
    const Attempt shot = Play(PlayerKind::Good, "Cannon").First;
    EXPECT_EQ(shot.Finish, "cannon");
    EXPECT_GT(shot.Multiplier, 2 * Play(PlayerKind::Bad, "Cannon").First.Multiplier);

    const Attempt fight = Play(PlayerKind::Good, "Boxing").First;
    EXPECT_EQ(fight.Finish, "boxing");
    EXPECT_TRUE(fight.IsWin);
}

// The same player on the same level must end in the same state with and without shots, so saving a
// picture may not disturb the simulation or its random numbers.
TEST_F(PlayerTest, TakingPicturesChangesNothing) {
    const TemporaryFolder shots;
    const std::string hash = Play(PlayerKind::Random, "Cannon").Hash;

    EXPECT_EQ(Play(PlayerKind::Random, "Cannon", shots.Path()).Hash, hash);
    // Shows that the hash does depend on the play; a constant hash would pass the comparison
    // above.
    EXPECT_NE(Play(PlayerKind::Good, "Cannon").Hash, hash);
    // A shot's name joins a two-digit number, the level and the moment, as in
    // "01-Cannon-2-run.png".
    for (const std::string moment : {"1-menu", "2-run", "3-finish", "4-result"})
        EXPECT_TRUE(std::filesystem::exists(shots.Path() / ("01-Cannon-" + moment + ".png"))) << moment;
}

TEST_F(PlayerTest, AStallOrAnUnknownLevelSaysWhatIsWrong) {
    // Gives the error's text, or an empty string if the play ends without one, which then fails
    // the substring checks below.
    const auto failureOf = [this](std::string level) -> std::string {
        try {
            Play(PlayerKind::Good, std::move(level));
            return "";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    };
    // The misspelt name does not contain "Cannon", so the second substring must come from the
    // message's mention of a real level.
    EXPECT_THAT(failureOf("Canon"), AllOf(HasSubstr("no level 'Canon'"), HasSubstr("Cannon")));

    EXPECT_THAT(failureOf("Endless"), HasSubstr("stalled for 90 s in the run of 'Endless'"));

    // A scene without objects brings up no menu, so the playthrough has to give up before a level
    // is even chosen.
    WriteFile(Assets.Path() / "Empty.scene", "children: []");
    Scene = "Empty";
    EXPECT_THAT(failureOf(""), HasSubstr("stalled for 90 s before the first menu"));
}

TEST(Report, HoldsTheKeysThatScriptsRead) {
    const Attempt attempt{.Name = "A",
                          .Finish = "chest",
                          .IsWin = true,
                          .PeakCrowd = 9,
                          .Multiplier = 1.1f,
                          .Coins = 55,
                          .Seconds = 30.5f,
                          .PeakFingerSpeed = 1.25f};
    // Both sides are parsed, so key order and spacing do not matter, but numbers do. The
    // multiplier 1.1f must be written as 1.1: widened to double it would read about 1.10000002 and
    // differ from the expected value.
    EXPECT_EQ(nlohmann::json::parse(ReportJson({&attempt, 1}, 2, "ab")), nlohmann::json::parse(R"({
        "levels": [{"name": "A", "finish": "chest", "result": "win", "peak_crowd": 9, "multiplier": 1.1, "coins": 55,
                    "seconds": 30.5, "peak_finger_speed": 1.25}],
        "errors": 2, "state_hash": "ab"})"));
}

}  // namespace

}  // namespace throng
