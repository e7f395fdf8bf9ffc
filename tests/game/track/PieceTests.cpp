/*
 * Boots small levels around one or a few pieces and checks what they do: pay, fight, launch,
 * explode, shoot, break or swing. Most tests set a crowd off, run until a place or a state is
 * reached, and then compare counts; some drive a piece directly with no crowd running. The aliases
 * of TrackTest only group the tests by name. ContactCrowd puts another crowd prefab in place
 * before booting, and its tests let the crowd grow by what it meets on the road.
 */
#include "TrackTest.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "framework/camera/CameraController.h"
#include "framework/economy/currencies/Currencies.h"
#include "framework/effects/breakable/BreakableObject.h"
#include "game/characters/CharacterMovingController.h"
#include "game/crowd/LevelCrowdController.h"
#include "game/track/EnemyParty.h"
#include "game/track/bullets/DirectionalBullet.h"
#include "game/track/triggers/JumpTrigger.h"

namespace throng {

namespace {

using Pickups = TrackTest;
using Enemies = TrackTest;
using Jumps = TrackTest;
using Bombs = TrackTest;
using Guns = TrackTest;
using Props = TrackTest;
using Obstacles = TrackTest;

CameraController& LevelCamera() {
    return *LevelBase::Current()->GetCameraController();
}

TEST_F(Pickups, EachCoinPaysOnceHoweverManyTouchIt) {
    BootPiece("CoinLine");
    const float before = MainMoneyHandler::Instance().Balance();
    SetOff(15);
    RunPast(30);
    // Fifteen members run over the line and the balance rises by 5 in all, so a coin touched by
    // several pays a single time.
    EXPECT_EQ(MainMoneyHandler::Instance().Balance(), before + 5);
}

TEST_F(Pickups, AKeyTakenInALostAttemptIsNotOfferedAgain) {
    BootPiece("Key");
    SetOff(5);
    RunPast(25);
    EXPECT_EQ(KeysCurrencyHandler::Instance().Balance(), 1);

    // Emptying the crowd ends the attempt while the key stays in the balance. The level is then
    // built anew, and Piece() looks the piece up again, so the check below is on the new one.
    Crowd().RemoveCharacters(5, false);
    CommonLevelsManager::Instance()->CreateLevel();
    RunFrames(2);
    EXPECT_FALSE(Piece().IsActive());
}

TEST_F(Pickups, ABoostRunsWithoutAFingerAndSmashesWalls) {
    BootPiece("Boost", "", "- {template: Track/BrickWall, name: Wall, position: [0, 0, 35]}");
    SetOff(10);
    ASSERT_TRUE(RunUntil([] { return Crowd().IsAutoRun(); }));
    // Lifted only once the boost has begun; from here the crowd must move without the finger.
    StopRunning();
    ASSERT_TRUE(RunUntil([] { return !Level().Object().Find("Wall")->IsActive(); }));
    // The wall stands at z = 35 and has to be gone before the centre gets there.
    EXPECT_LT(CrowdCenter().z, 35);
    EXPECT_TRUE(RunUntil([] { return !Crowd().IsAutoRun(); }));
    EXPECT_EQ(Crowd().MemberCount(), 10);
}

TEST_F(Enemies, EachTakesOneMemberAndTheLastEndsTheFightView) {
    BootPiece("Enemies10");
    SetOff(40);
    // Stops 6 m before the party at z = 20, where the camera must already have changed.
    RunPast(14);
    EXPECT_EQ(LevelCamera().CurrentCameraInfo().Type, "Fight");

    const Ref<EnemyParty> party = Piece().GetComponent<EnemyParty>();
    ASSERT_TRUE(RunUntil([&] { return party->Characters().empty(); }, 3));
    EXPECT_FALSE(Piece().Find("Counter")->IsActive());
    EXPECT_EQ(LevelCamera().CurrentCameraInfo().Type, "Crowd");
    RunPast(32);
    // 40 members less one for each of 10 enemies.
    EXPECT_EQ(Crowd().MemberCount(), 30);
    EXPECT_EQ(LevelCamera().CurrentCameraInfo().Type, "Crowd");
}

TEST_F(Enemies, ALargerPartyWipesTheCrowdOut) {
    BootPiece("Enemies20");
    SetOff(8);
    ASSERT_TRUE(RunUntilState(LevelState::FinishedLose, 6));
    RunSeconds(0.5f);
    // The 8 members took one enemy each before they fell: 20 - 8 = 12.
    EXPECT_EQ(Piece().GetComponent<EnemyParty>()->Characters().size(), 12u);
}

TEST_F(Jumps, TheViewIsWideFromTheFirstTakeOffToTheLastLanding) {
    BootPiece("Jump");
    const float usualView = LevelCamera().CameraSize();
    const Ref<JumpTrigger> jump = Piece().GetComponent<JumpTrigger>();
    const CrowdBase::Members members = SetOff(10);
    // The jumpers must be in the air before two of them are disturbed.
    ASSERT_TRUE(RunUntil([] { return CrowdCenter().y > 3; }));
    EXPECT_GT(LevelCamera().CameraSize(), usualView + 3);

    // An enemy's attack replaces a jumper's path in the same way.
    members[0]->GetCharacterMovingController()->MovePath({{0, 0, 30}}, 0.1f);
    // Neither of these two ends the jump by landing on its path: one was sent elsewhere, the other
    // dies. The trigger must let go of both, or it would count as moving for good and the view
    // would stay wide.
    members[1]->KillCharacter(CharacterKillType::Splat);
    ASSERT_TRUE(RunUntil([&] { return !jump->IsMoving(); }));
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(LevelCamera().CameraSize(), usualView);
}

TEST_F(Jumps, LiftingTheFingerInTheAirLosesNobody) {
    BootPiece("WideJumpPit");
    SetOff(80);
    // Waits for the take-off, so that the finger is lifted in mid-air and not on the road before
    // the pit.
    ASSERT_TRUE(RunUntil([] { return CrowdCenter().y > 1; }));
    StopRunning();
    RunSeconds(2.5f);
    StartRunning();
    RunPast(45);
    EXPECT_EQ(Crowd().MemberCount(), 80);
}

TEST_F(Bombs, SpareThoseWhoHaveLeftTheZoneAndThenAreGone) {
    // The delay is set so that the three can run clear of the zone first.
    BootPiece("Bomb", "components: {BombTrigger: {delayExplosion: 1.2}}");
    SetOff(3);
    RunPast(32);
    EXPECT_EQ(Crowd().MemberCount(), 3);
    // Looked up by name, since Piece() dereferences what it finds and here nothing may be found.
    EXPECT_FALSE(Level().Object().Find("Piece"));
}

TEST_F(Guns, ABulletKillsOnlyOneOfThoseThatItTouches) {
    BootPiece("Coin");
    SetOff(30);
    RunSeconds(0.5f);
    const Ref<DirectionalBullet> bullet = Spawn<DirectionalBullet>("Track/Parts/Bullet");
    // Five times its size and in the middle of the crowd, the bullet touches several members at
    // once, yet 30 may only fall to 29.
    bullet->Object().SetLocalScale(Vector3(5));
    bullet->Object().SetPosition(CrowdCenter() + Axis::Up);
    RunFrames(5);
    // The reference turns false once the bullet is destroyed, which its first hit must bring
    // about.
    EXPECT_FALSE(bullet);
    EXPECT_EQ(Crowd().MemberCount(), 29);
}

TEST_F(Props, ACrateBurstsOnceIntoPiecesThatAreThenClearedAway) {
    BootPiece("Crate");
    const auto crate = Piece().GetComponent<BreakableObjects::BreakableObject>();
    int breaks = 0;
    // Counts the breaks, as ten members run into the crate and only the first contact may burst
    // it.
    crate->OnBreak += Unowned([&] { ++breaks; });
    SetOff(10);
    RunPast(22);
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(crate->FragmentsRigidbodies().size(), 11u);
    EXPECT_FALSE(Piece().Find("object"));
    // The fragments have to be checked before this, because the crate goes with them and the
    // reference is then empty.
    RunSeconds(2);
    EXPECT_FALSE(crate);
}

TEST_F(Props, ADirectedBreakOfAScaledOneSendsFittedPiecesThatWay) {
    // With no explosive force, the pieces can get their forward speed only from the direction
    // given to TriggerBreak.
    BootPiece("Crate", "scale: 2, components: {BreakableObject: {explosiveForce: 0, adaptiveScale: true}}");
    const auto crate = Piece().GetComponent<BreakableObjects::BreakableObject>();
    crate->TriggerBreak(Axis::Forward, 600, 10);
    RunFrames(3);

    // The piece was placed at scale 2 and must be back at 1 after the break.
    EXPECT_EQ(Piece().LocalScale(), Vector3(1));
    ASSERT_FALSE(crate->FragmentsRigidbodies().empty());
    for (const Ref<Rigidbody>& piece : crate->FragmentsRigidbodies())
        EXPECT_GT(piece->Velocity().z, 0);
}

TEST_F(Props, ASolidOneBreaksOnlyAboveItsDurability) {
    // Gives a crate that can fall, named after its height: fmt writes 0.4f as 0.4 and 3.0f as 3,
    // hence From0.4 and From3 below.
    const auto dropped = [](float x, float height) {
        return fmt::format("- {{template: Track/Crate, name: From{}, layer: Default, position: [{}, {}, 10], "
                           "components: {{BoxCollider: {{isTrigger: false}}, Rigidbody: {{}}}}}}\n",
                           height, x, height);
    };
    BootTrack(dropped(-3, 0.4f) + dropped(3, 3));
    RunSeconds(1);
    // The child named object is the whole crate. It is still there after the low drop and gone
    // after the high one.
    EXPECT_TRUE(Level().Object().Find("From0.4/object"));
    EXPECT_FALSE(Level().Object().Find("From3/object"));
}

TEST_F(Props, StaticBatchingShowsTheSameShapesInOneMesh) {
    BootTrack("- {template: Models/Cube, name: A, position: [-3, 0, 10]}\n"
              "- {template: Models/Cube, name: B, position: [4, 0, 10]}\n"
              "- {name: Batcher, components: {StaticBatchingObject: {gos: [../A/Cube, ../B/Cube]}}}");
    const Bounds merged = Level().Object().Find("StaticBatch")->GetComponent<MeshRenderer>()->WorldBounds();
    // The centres lie 7 m apart, from -3 to 4, and half a cube at each end makes 8.
    EXPECT_NEAR(merged.Size().x, 8, 0.01f);
    EXPECT_NEAR(merged.Center().z, 10, 0.01f);
    // The sources must be switched off, or each shape would be drawn twice.
    EXPECT_FALSE(Level().Object().Find("A/Cube")->GetComponent<MeshRenderer>()->IsEnabled());
}

TEST_F(Obstacles, PendulumsReachBothEndsThroughTheirRestPose) {
    BootTrack("- {name: Free, rotation: [0, 0, 170], components: {Pendulum: {speed: 3}}}\n"
              "- {name: Resting, components: {PendulumWithDelayed: {root: ., angle: 40, delay: 0.2}}}");
    for (const auto& [name, rest, angle] : {std::tuple{"Free", 170.0f, 90.0f}, {"Resting", 0.0f, 40.0f}}) {
        MinMaxFloat reach;
        for (int frame = 0; frame < 200; ++frame) {
            RunFrames();
            // Measured from the rest pose, because the angle wraps: 170 + 90 = 260 may be read as
            // -100, and the difference from 170 still comes out as 90.
            const float swing = DeltaAngle(rest, Level().Object().Find(name)->EulerAngles().z);
            reach = {std::min(reach.Min, swing), std::max(reach.Max, swing)};
        }
        EXPECT_NEAR(reach.Min, -angle, 0.5f) << name;
        EXPECT_NEAR(reach.Max, angle, 0.5f) << name;
    }
}

TEST_F(Obstacles, StopWhenTheirLevelIsDisposed) {
    BootPiece("MovingWall", "",
              "- {template: Track/MovingSaw, position: [0, 0, 40]}\n"
              "- {template: Track/BallPendulum, position: [0, 0, 50]}\n"
              "- {template: Track/SideGun, position: [0, 0, 60]}\n"
              "- {template: Track/Bomb, name: Bomb, position: [0, 0, 2]}");
    const auto poses = [] {
        return std::tuple(Piece().Find("Gap")->Position(), Level().Object().Find("MovingSaw/Saw")->Position(),
                          Level().Object().Find("BallPendulum/Arm")->EulerAngles());
    };
    // The level is disposed of before the first poses are taken, so any later difference is
    // movement that went on without it.
    Level().Dispose();
    const auto before = poses();
    RunSeconds(2);
    EXPECT_EQ(poses(), before);
    // The gun must have stopped as well: no bullet may be about after the 2 seconds.
    EXPECT_FALSE(FindComponent<DirectionalBullet>());
}

class ContactCrowd : public GameTest {
protected:
    void BootWith(std::string_view pieces) {
        // This has to come before the boot, which loads the crowd from that path.
        AddFile("Levels/Parts/Crowd.prefab", "extends: Levels/Parts/ContactCrowd");
        BootTrack(pieces);
    }

    static LevelCrowdController& Members() { return *Level().CrowdController().As<LevelCrowdController>(); }
};

TEST_F(ContactCrowd, GrowsByTouchAloneSteersAndFinishes) {
    BootWith("- {template: Track/Recruits5, position: [0, 0, 10]}\n"
             "- {template: Track/GateRow, position: [0, 0, 20]}");
    StartRunning();
    RunTo(25);
    // One member at the start and the 5 recruits; the gate row at z = 20 adds nobody to this
    // crowd.
    EXPECT_EQ(Members().MemberCount(), 6);

    Steer(180);
    RunSeconds(0.5f);
    EXPECT_NEAR(CrowdCenter().x, 3, 0.7f);
    StopRunning();
    // A few frames to come to rest before z is read, so that the check is on standing still and
    // not on braking.
    RunFrames(3);
    const float z = CrowdCenter().z;
    RunSeconds(0.3f);
    EXPECT_NEAR(CrowdCenter().z, z, 0.05f);

    StartRunning();
    EXPECT_TRUE(RunUntilState(LevelState::FinishedWin));
}

TEST_F(ContactCrowd, GathersSpeedStepByStep) {
    BootWith("");
    StartRunning();
    const auto mover = Members().CurrentCharacters().front()->GetCharacterMovingController();
    RunSeconds(0.15f);
    // Still on the way up: between 3.2 and 5.8 after 0.15 s, and the full speed half a second
    // later.
    EXPECT_NEAR(mover->CurrentVelocity().z, 4.5f, 1.3f);
    RunSeconds(0.5f);
    EXPECT_NEAR(mover->CurrentVelocity().z, Members().CurrentMoveSpeed(), 0.01f);
}

TEST_F(ContactCrowd, RefusesTheDeadAndLosesWhenEmptied) {
    BootWith("- {template: Track/Recruits3, position: [0, 0, 8]}\n"
             "- {template: Track/BrickRow, position: [0, 0, 25]}");
    StartRunning();
    RunTo(12);
    const Ref<RunningCharacter> fallen = Members().CurrentCharacters().front();
    fallen->KillCharacter(CharacterKillType::Ragdoll);
    // The dead member is offered again and must be turned down: 1 + 3 recruits - 1 dead leaves 3.
    Members().RecruitCharacter(*fallen, false);
    EXPECT_EQ(Members().MemberCount(), 3);
    // The row of bricks at z = 25 takes the rest, and an empty crowd must lose the level.
    EXPECT_TRUE(RunUntilState(LevelState::FinishedLose, 5));
}

}  // namespace

}  // namespace throng
