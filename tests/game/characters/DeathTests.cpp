/*
 * Covers how characters die: forced kills, damage, missing ground, slicing and the flight of the
 * body afterwards. The tests spawn shipped characters on the fixture's floor, trigger the death
 * directly and then check health, events and positions. Some results are read at once and others
 * only after the physics has run for a while.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/CharacterTest.h"
#include "game/characters/ragdoll/CharacterRagdollController.h"
#include "game/characters/ragdoll/LocalCharacterSlicer.h"

namespace throng {

namespace {

class Death : public CharacterTest {
protected:
    static bool Cut(LocalCharacterSlicer& slicer, Vector3 normal, int sliceId) {
        const Vector3 waist = slicer.Object().FindDescendant("Spine")->Position();
        bool isSliced = false;
        // The callback writes to a local variable, so the result counts only if Slice answers
        // before it returns; otherwise Cut gives false.
        slicer.Slice(Plane::Through(waist, normal), sliceId,
                     Unowned([&](const SliceResult& result) { isSliced = result.IsSliced; }));
        return isSliced;
    }
};

TEST_F(Death, EveryForcedKillIsAnnouncedOnceAndEndsAsHealthEnd) {
    using enum CharacterKillType;
    for (const auto& [type, staysVisible] : {std::pair{Ragdoll, true}, {Splat, false}, {Disappeared, false}}) {
        SCOPED_TRACE(EnumName(type));
        const auto member = Add("Member");
        // Add has already initialised the member. This second call must not make the death be
        // announced twice.
        member->Initialize();
        int deaths = 0;
        member->OnCharacterKilled += Unowned([&] { ++deaths; });

        member->KillCharacter(type);
        // Whatever type was asked for, the first kill is recorded as HealthEnd. A repeated kill
        // leaves its own type in the record but raises no second event.
        EXPECT_EQ(member->GetHealthComponent()->KilledType(), HealthEnd);
        EXPECT_EQ(member->Object().IsActive(), staysVisible);

        member->KillCharacter(type);
        EXPECT_EQ(member->GetHealthComponent()->KilledType(), type);
        EXPECT_EQ(deaths, 1);
    }
}

TEST_F(Death, TheBlowThatEmptiesTheHealthThrowsTheBodyWhichStaysOnTheTrack) {
    // The two bodies are set 5 units apart, so that the first one does not get in the way of the
    // second.
    for (const auto& [kind, x] : {std::pair{"Member", 0.0f}, {"Neutral", 5.0f}}) {
        const auto character = Add(kind, {x, 0, 0});
        HealthComponent& health = *character->GetHealthComponent();
        EXPECT_TRUE(health.TryDamage({.Damage = 4}));
        EXPECT_TRUE(health.IsAlive());
        // 4 + 6 uses up the health, and only this last blow has a force, up and forward. The
        // flight therefore comes from the killing blow, and the damage after it is refused.
        EXPECT_TRUE(health.TryDamage({.Damage = 6, .ForceMultiplier = 50, .ForceDirection = {0, 1, 1}}));
        EXPECT_FALSE(health.TryDamage({.Damage = 1}));
        RunSeconds(2);
        EXPECT_GT(character->CenterPoint()->Position().z, 1.5f) << kind;
        // Accepts heights from 0 to 0.5, which means the body lies on the floor and has not sunk
        // through it.
        EXPECT_NEAR(character->CenterPoint()->Position().y, 0.25f, 0.25f) << kind;
    }
}

TEST_F(Death, ADeathLayerKillsOnlyWhereThereIsNoGround) {
    // The slab spans x from 10 to 30, and the ground ends at 20. So x = 15 is above both, 50 is
    // above neither and 25 is above the death layer alone.
    AddSlab("Death", {20, -0.4f, 0}, {20, 0.2f, 10});
    EXPECT_TRUE(IsAlive(Add("Member", {15, 0, 0})));
    EXPECT_TRUE(IsAlive(Add("Member", {50, 0, 0})));

    const auto fallen = Add("Member", {25, 0, 0});
    // No frame has run since Add, so the check for ground belongs to the character's
    // initialisation.
    EXPECT_FALSE(IsAlive(fallen));
    const auto splat = FindComponent<ParticleSystem>();
    ASSERT_TRUE(splat);
    // The slab's top is at -0.4 + 0.1 = -0.3, and the splat lies 0.01 above it.
    EXPECT_NEAR(splat->Object().Position().y, -0.29f, 0.001f);
    EXPECT_EQ(splat->StartColor(), fallen->CharacterColor());
}

TEST_F(Death, CutsKillAndAreLimitedBySwingTimeAndCount) {
    const auto member = Add("Member");
    RunFrames(2);
    LocalCharacterSlicer& slicer = *member->GetHealthComponent()->CharacterSlicerSampleFast();
    member->SetCharacterCollision(ChartacterCollisionState::Tank);
    // A body in the Tank collision state refuses to be cut. The state is then set back so that the
    // same body can be cut below.
    EXPECT_FALSE(Cut(slicer, Axis::Right, 4));
    member->SetCharacterCollision(ChartacterCollisionState::Default);

    EXPECT_TRUE(Cut(slicer, Axis::Right, 5));
    EXPECT_FALSE(IsAlive(member));
    // The id stands for one swing: repeating 5 is refused, and so is the lower 0, while 6 and 7
    // cut again. After three successful cuts even the new id 8 is refused.
    EXPECT_FALSE(Cut(slicer, Axis::Up, 5));
    EXPECT_FALSE(Cut(slicer, Axis::Up, 0));
    EXPECT_TRUE(Cut(slicer, Axis::Up, 6));
    EXPECT_TRUE(Cut(slicer, Axis::Forward, 7));
    EXPECT_FALSE(Cut(slicer, Normalized(Vector3(1, -1, 0)), 8));

    // Placed within reach of the pieces, which must no longer fight as members.
    const auto enemy = Add("Enemy", {0, 0, 0.8f});
    RunSeconds(2);
    EXPECT_TRUE(IsAlive(enemy)) << "it fought a half";
    // Three cuts turn one body into four pieces, and the enemy adds the fifth slicer.
    EXPECT_EQ(FindComponents<LocalCharacterSlicer>().size(), 5U);
}

TEST_F(Death, APushedBodyAlwaysComesToRest) {
    struct Case {
        float Force;
        int PushCount;
        bool IsInverse;
    };
    // The cases mix repeated, reversed and absent further pushes. The last force is so weak that
    // the body hardly moves, yet the flight must still be reported as finished.
    for (const Case& push : {Case{70, 3, false}, {70, 1, true}, {70, 0, false}, {0.1f, 5, false}}) {
        SCOPED_TRACE(push.PushCount);
        const auto boss = Add("Boss");
        boss->KillCharacter(CharacterKillType::Ragdoll);
        CharacterRagdollController& ragdoll = *boss->GetCharacterRagdollController();
        bool hasLanded = false;
        // Attached before the push, so that a flight which ends very early is noticed too.
        ragdoll.OnFinishFly += Unowned([&] { hasLanded = true; });
        ragdoll.Push(push.Force, 2, push.PushCount, push.IsInverse);
        EXPECT_TRUE(RunUntil([&] { return hasLanded; }, 15));
        if (push.Force > 1)
            EXPECT_GT(ragdoll.TopZPosition() * (push.IsInverse ? -1 : 1), 4);
        // The handler refers to this round's hasLanded, so the boss must not outlive the round. It
        // would also stand where the next one appears.
        DestroyImmediate(boss->Object());
    }
}

}  // namespace

}  // namespace throng
