/*
 * Kills 45 of 50 running members as ragdolls and checks that at most 40 dead figures stay in the
 * level, and that none are left once the crowd has run on.
 */
#include "TrackTest.h"

namespace throng {
namespace {

class Corpses : public TrackTest {
protected:
    static std::ptrdiff_t Count() {
        return std::ranges::count_if(Level().Object().GetComponentsInChildren<RunningCharacter>(),
                                     [](const auto& figure) { return !figure->GetHealthComponent()->IsAlive(); });
    }
};

TEST_F(Corpses, AreLimitedInNumberAndRemovedOnceOutOfSight) {
    BootPiece("Coin");
    const CrowdBase::Members members = SetOff(50);
    RunSeconds(0.5f);
    for (const Ref<RunningCharacter>& member : std::span(members).first(45))
        member->KillCharacter(CharacterKillType::Ragdoll);
    RunFrames(3);
    // 45 deaths against 40 bodies left: the first killed has gone, the last still lies there.
    EXPECT_EQ(Count(), 40);
    EXPECT_FALSE(members[0]->Object().IsActive());
    EXPECT_TRUE(members[44]->Object().IsActive());

    RunPast(45);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(Crowd().MemberCount(), 5);
}

}  // namespace
}  // namespace throng
