/*
 * Checks how characters move and animate over time: falling, steering, following paths, jumping,
 * attacking and popping into view. Each test starts a movement or animation through the
 * character's controllers, advances the clock by a set amount and compares position, facing or
 * animator state. The waits are chosen to fall inside or after a particular phase, so changes in
 * speeds or clip lengths can shift the results.
 */
#include "engine/animation/AnimationClip.h"
#include "game/characters/CharacterMovingController.h"
#include "game/characters/CharacterTest.h"
#include "game/skins/SkinKinds.h"

namespace throng {

namespace {

using Motion = CharacterTest;

TEST_F(Motion, AMemberThatDropsInLongFramesStaysUpright) {
    const auto member = Add("Member", {0, 0.5f, 0});
    // Eight frames of 0.1 seconds cover the short drop from 0.5 and the landing with very coarse
    // physics steps, where a body could easily be tipped over.
    for (int frame = 0; frame < 8; ++frame)
        Engine::Current().RunFrame(0.1f);
    EXPECT_NEAR(member->GetCharacterMovingController()->RotationTransform()->Up().y, 1, 0.001f);
}

TEST_F(Motion, AMemberFacesItsWayStaysWithinTheBordersAndKeepsItsFacingAtRest) {
    const auto member = Add("Member", {8, 0, 0});
    CharacterMovingController& mover = *member->GetCharacterMovingController();
    mover.SetShouldCorrectTransformPositionByOffset(true);
    // Starting at x = 8 with a sideways speed of 8, it reaches the border at 10 after about 0.25
    // seconds. Without a limit it would be near 14 at the second check.
    mover.Move({.Velocity = {8, 0, 8}});
    RunSeconds(0.25f);
    EXPECT_EQ(StateOf(member), "Run");
    EXPECT_GT(mover.RotationTransform()->Forward().x, 0.2f);
    RunSeconds(0.5f);
    EXPECT_LE(member->Object().Position().x, 10);
    // The border holds back the position only; the velocity still reports the full sideways speed.
    EXPECT_NEAR(mover.CurrentVelocity().x, 8, 0.1f);

    mover.Stop();
    // A short wait lets the character come to a stop before its facing is sampled. From then on it
    // must not turn back to any default direction.
    RunSeconds(0.2f);
    const Vector3 facing = mover.RotationTransform()->Forward();
    RunSeconds(1);
    EXPECT_EQ(StateOf(member), "Idle");
    EXPECT_LT(Angle(facing, mover.RotationTransform()->Forward()), 0.1f);
}

TEST_F(Motion, APathOverrulesSteeringAndReplacesAnEarlierPath) {
    const auto member = Add("Member");
    CharacterMovingController& mover = *member->GetCharacterMovingController();
    std::string arrivals;
    // This path is replaced before a frame has run, so its callback must not be called at all.
    mover.MovePath({{0, 0, -5}}, 0.5f, Unowned([&] { arrivals += "first"; }));
    mover.MovePath({{0, 3, 2}, {0, 0, 4}}, 1, Unowned([&] { arrivals += "second"; }));
    // Steering is given after the path and has to be ignored while the path lasts.
    mover.Move({.Velocity = {9, 0, 0}});
    RunSeconds(0.5f);
    // Half of the one second has passed, so the character should be near the first of the two
    // points, at height 3.
    EXPECT_NEAR(member->Object().Position().y, 3, 0.2f);
    RunSeconds(1);
    EXPECT_EQ(arrivals, "second");
    EXPECT_LT(glm::distance(member->Object().Position(), Vector3(0, 0, 4)), 0.1f);
}

TEST_F(Motion, AnUnusedLandingDoesNotCutTheNextJumpShort) {
    const auto member = Add("Member");
    CharacterAnimatorController& animator = *member->GetCharacterAnimatorController();
    // A landing with no jump before it. If it were remembered, it would end the following jump at
    // once and the state after a second would not be Fall.
    animator.SetJump(false);
    animator.SetJump(true);
    RunSeconds(1);
    EXPECT_EQ(StateOf(member), "Fall");
    animator.SetJump(false);
    RunSeconds(0.5f);
    EXPECT_EQ(StateOf(member), "Idle");
}

TEST_F(Motion, PunchesLandUntilTheAttackEndsAndEverySpecialAttackLandsOnce) {
    const auto member = Add("Member");
    CharacterAnimatorController& animator = *member->GetCharacterAnimatorController();
    int hits = 0;
    animator.OnAttackEvent += Unowned([&] { ++hits; });
    animator.SetIsInFight(true);
    animator.Attack(true);
    RunSeconds(1.45f);
    animator.Attack(false);
    // The further second shows that no punches arrive after the attack is switched off; all four
    // belong to the 1.45 seconds before.
    RunSeconds(1);
    EXPECT_EQ(hits, 4);

    for (const Ref<RewardSO>& skin : FatalitySkinResourceHandler::Instance().AvailableSkins()) {
        // Reset for each skin, so that a clip with no hit or two hits is blamed on the right one.
        hits = 0;
        skin.As<ISkinReward>()->Use();
        animator.SpecialAttack();
        RunSeconds(3);
        EXPECT_EQ(hits, 1) << skin->Name();
        // The fight flag set above is still on, so the attack must return to Stance and not to
        // Idle.
        EXPECT_EQ(StateOf(member), "Stance");
    }
}

TEST_F(Motion, ASpawnedBodyEndsInItsPlaceAtFullSizeHoweverOftenItPops) {
    const auto nearest = Add("Member");
    const auto member = Add("Member", {3, 0, 0});
    // Starts the spawn effect towards a scale of 1.2, with the other member as its neighbour.
    member->GateSpawnEffect(1.2f, *nearest);
    RunFrames(3);
    // Interrupts the spawn effect after three frames. The body must still end at its own origin
    // and at 1.2, not at whatever place and size it had when interrupted.
    member->GetCharacterAnimatorController()->PlayScaleAnimation();
    RunSeconds(1);
    const SceneObject& body = *member->GetCharacterAnimatorController()->Root();
    EXPECT_EQ(body.LocalPosition(), Vector3());
    EXPECT_NEAR(body.WorldScale().y, 1.2f, 0.001f);
}

}  // namespace

}  // namespace throng
