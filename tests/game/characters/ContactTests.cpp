/*
 * Checks what happens when characters touch: neutrals join a team and pass recruiting on, while
 * members and enemies kill each other one for one. Characters are placed at chosen distances,
 * frames are run so that physics finds the contacts, and then teams or health are compared.
 */
#include "game/characters/CharacterMovingController.h"
#include "game/characters/CharacterTest.h"

namespace throng {

namespace {

class Contacts : public CharacterTest {
protected:
    /// Answers recruiting as a crowd does.
    static void Enlist(RunningCharacter& character) {
        // Each recruit gets the same handler, so recruiting spreads from body to body. The check
        // for team None ends the recursion, as two touching members would otherwise enlist one
        // another without end.
        character.OnRecruitNewCharacter += Unowned([](RunningCharacter& other) {
            if (other.GetCharacterTeam() == CharacterTeam::None)
                Enlist(other);
        });
        // The team is set after the handler is attached, so a neutral announced during the change
        // is not missed.
        character.SetCharacterTeam(CharacterTeam::Player);
    }
};

TEST_F(Contacts, RecruitingPassesAlongNeutralsThatStillTouch) {
    const auto first = Add("Neutral", {0, 0, 5});
    const auto second = Add("Neutral", {1, 0, 6});
    const auto parted = Add("Neutral", {-1, 0, 6});
    // These frames let the three neutrals register their contacts before one is moved away. Its
    // old contact must then no longer count.
    RunFrames(5);
    parted->Object().SetPosition({-6, 0, 6});
    EXPECT_EQ(second->GetCharacterColorType(), CharacterColorType::None);

    const auto member = Add("Member");
    Enlist(*member);
    member->GetCharacterMovingController()->Move({.Velocity = {0, 0, 5}});
    ASSERT_TRUE(RunUntil([&] { return first->GetCharacterTeam() == CharacterTeam::Player; }));
    // No frame runs after the first neutral joins, so the second must have been recruited in the
    // same frame through their standing contact.
    EXPECT_EQ(second->GetCharacterTeam(), CharacterTeam::Player);
    EXPECT_EQ(second->GetCharacterColorType(), member->GetCharacterColorType());
    EXPECT_EQ(parted->GetCharacterTeam(), CharacterTeam::None);
}

TEST_F(Contacts, EachEnemyTakesExactlyOneMemberWithIt) {
    // Two groups 20 units apart mirror each other: two members against one enemy, and one member
    // between two enemies.
    const auto left = Add("Member", {-0.5f, 0, 0});
    const auto right = Add("Member", {0.5f, 0, 0});
    const auto enemy = Add("Enemy", {0, 0, 1});
    const auto victim = Add("Member", {0, 0, 20});
    const auto near = Add("Enemy", {0, 0, 19});
    const auto far = Add("Enemy", {0, 0, 21});
    RunSeconds(1);
    EXPECT_FALSE(IsAlive(enemy));
    // Unequal results mean that exactly one of the pair died, whichever was reached first.
    EXPECT_NE(IsAlive(left), IsAlive(right));
    EXPECT_FALSE(IsAlive(victim));
    EXPECT_NE(IsAlive(near), IsAlive(far));
}

}  // namespace

}  // namespace throng
