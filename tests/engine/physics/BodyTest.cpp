/*
 * Drops, pushes, switches and reshapes rigid bodies in a small world and checks where they end up.
 * Each test describes its objects as template text, boots the fixture with it, and then advances
 * time in frames of one 0.02 s physics step under a gravity of 10. Expected values follow from
 * that arithmetic, so a change to the step length, the gravity or the floor in the fixture shifts
 * the numbers here.
 */
#include "PhysicsTest.h"

namespace throng {

namespace {

using Bodies = PhysicsTest;

// Heights follow from each shape's lowest point above the floor at 0. The doubled box has a half
// height of 1, and the table's boxes reach 1.5 below its pivot, so it rests at 1.5. At z 900 the
// bodies are near the end of a floor that runs to 1000.
TEST_F(Bodies, EveryShapeComesToRestOnALongFloorWithoutDrifting) {
    BootWith(R"([
        {name: Ball, position: [0, 2, 900], components: {Rigidbody: {}, SphereCollider: {}}},
        {name: Box, position: [3, 2, 900], scale: 2, components: {Rigidbody: {}, BoxCollider: {}}},
        {name: Pill, position: [6, 2, 900], components: {Rigidbody: {}, CapsuleCollider: {direction: X}}},
        {name: Runner, position: [9, 2, 900],
         components: {Rigidbody: {constraints: FreezeRotation}, CapsuleCollider: {center: [0, 1, 0]}}},
        {name: Table, position: [13, 2, 900], components: {Rigidbody: {}}, children: [
            {name: Left, position: [-1, -1, 0], components: {BoxCollider: {}}}, 
            {name: Right, position: [1, -1, 0], components: {BoxCollider: {}}}]}])");
    Step(250);

    const std::pair<const char*, Vector3> rests[] = {{"Ball", {0, 0.5, 900}},
                                                     {"Box", {3, 1, 900}},
                                                     {"Pill", {6, 0.5, 900}},
                                                     {"Runner", {9, 0, 900}},
                                                     {"Table", {13, 1.5, 900}}};
    for (const auto& [name, position] : rests) {
        EXPECT_THAT(Find(name)->Position(), IsNear(position, 0.05f)) << name;
        EXPECT_TRUE(Body(name).IsSleeping()) << name;
    }

    // The floor is spawned beside the world object, so Find would not reach it. Thirty steps are
    // 0.6 s, a fall of about 1.8 from 0.5.
    FindObject("Floor")->SetActive(false);
    Step(30);
    EXPECT_LT(Find("Ball")->Position().y, -1) << "a sleeper wakes when its support goes";
}

TEST_F(Bodies, AForceActsDuringTheNextStepOnly) {
    BootWith("[{name: A, position: [0, 9, 0], components: {Rigidbody: {mass: 2, useGravity: false, constraints: "
             "FreezePositionZ}}}]");
    // A force of 100 for one 0.02 s step on mass 2 adds 1 to x; if it lasted all three steps
    // below, x would reach 3. The impulse of 6 adds 3 to y at once, and the frozen axis swallows
    // the push along z.
    Body("A").AddForce({100, 0, 100});
    Body("A").AddForce({0, 6, 0}, ForceMode::Impulse);
    Body("A").AddTorque({0, 1, 0}, ForceMode::Impulse);
    // Populate leaves half a step on the clock, so one more millisecond completes no step and the
    // queued pushes must not show yet.
    Engine::Current().RunFrame(0.001f);
    EXPECT_EQ(Body("A").Velocity(), Vector3());

    Step(3);
    EXPECT_THAT(Body("A").Velocity(), IsNear(Vector3(1, 3, 0), 1e-4f));
    EXPECT_GT(Body("A").AngularVelocity().y, 1);
}

TEST_F(Bodies, GlideBetweenStepsAndLoseNoGroundWhenNudgedSideways) {
    BootWith("[{name: A, position: [0, 9, 0], components: {Rigidbody: {useGravity: false}, SphereCollider: {}}}]");
    Body("A").SetVelocity({0, 0, 10});
    Step();
    for (int frame = 0; frame < 100; ++frame) {
        const Vector3 before = Find("A")->Position();
        // Writing back the z just read must not restart or shorten the glide. A frame of 0.007 s
        // is shorter than a step, yet each one has to advance z by 10 * 0.007 = 0.07.
        Body("A").SetPosition({frame, before.y, before.z});
        Engine::Current().RunFrame(0.007f);
        ASSERT_THAT(Find("A")->Position(), IsNear(Vector3(frame, 9, before.z + 0.07f), 1e-3f));
    }

    // A jump moves the body itself and keeps its velocity, so one step later it is 10 * 0.02 = 0.2
    // further on.
    Find("A")->SetPosition({0, 5, -100});
    Step();
    EXPECT_THAT(Body("A").Position(), IsNear(Vector3(0, 5, -99.8f), 1e-3f));
}

TEST_F(Bodies, ALevelThatIsSwitchedOffResumes) {
    BootWith("[{name: Level, children: [{name: A, position: [0, 50, 0], components: {Rigidbody: {}, SphereCollider: "
             "{}}}]}]");
    Step(10);
    Find("Level")->SetActive(false);
    Step(50);
    Find("Level")->SetActive(true);
    Step(10);
    // Only the 10 steps before and the 10 after the pause count: 20 * 0.02 * 10 = 4. A velocity
    // lost on switching off would give 2, and one that kept growing would give 14.
    EXPECT_NEAR(Body("A").Velocity().y, -4, 1e-3);
}

// Held ignores gravity but stays solid, while the other three lose contact with the floor by
// different means: the body's switch, the collider's switch and a layer that meets nothing. In one
// second they fall about 5 from height 1.
TEST_F(Bodies, TheThreeSwitchesAreIndependent) {
    BootWith(R"([
        {name: Held, position: [0, 1, 0], components: {Rigidbody: {isKinematic: true}, SphereCollider: {}}},
        {name: Blind, position: [3, 1, 0], components: {Rigidbody: {}, SphereCollider: {}}},
        {name: Bare, position: [6, 1, 0], components: {Rigidbody: {}, SphereCollider: {}}},
        {name: Ghost, layer: Ghost, position: [9, 1, 0], components: {Rigidbody: {}, SphereCollider: {}}}])");
    Body("Blind").SetDetectCollisions(false);
    Get<Collider>("Bare").SetEnabled(false);
    Step(50);
    EXPECT_EQ(Find("Held")->Position().y, 1);
    for (const char* name : {"Blind", "Bare", "Ghost"})
        EXPECT_LT(Find(name)->Position().y, -3) << name;

    Body("Held").SetKinematic(false);
    Step(50);
    EXPECT_NEAR(Find("Held")->Position().y, 0.5, 0.02);
}

TEST_F(Bodies, MovedAndResizedCollidersShoveWhatIsInTheirWay) {
    BootWith(R"([
        {name: Wall, position: [0, 1, 0], components: {BoxCollider: {size: 2}}},
        {name: Paddle, position: [0, 1, 9], components: {Rigidbody: {isKinematic: true}, BoxCollider: {size: 2}}},
        {name: A, position: [2, 0.5, 0], components: {Rigidbody: {constraints: FreezeRotation}, SphereCollider: {}}},
        {name: B, position: [2, 0.5, 9], components: {Rigidbody: {constraints: FreezeRotation}, SphereCollider: {}}}])");
    Step(200);
    // Both faces advance 0.04 per step, one by growing and one by moving. After 100 steps each
    // stands at x 5, so a ball of radius 0.5 must be at 5.5. Frozen rotation keeps the balls from
    // rolling ahead.
    for (int step = 1; step <= 100; ++step) {
        Get<BoxCollider>("Wall").SetSize({2 + 0.08f * step, 2, 2});
        Find("Paddle")->SetPosition({0.04f * step, 1, 9});
        Step();
    }
    EXPECT_NEAR(Body("A").Position().x, 5.5, 0.1);
    EXPECT_NEAR(Body("B").Position().x, 5.5, 0.1);
}

// The capsule's lowest point coincides with the pivot at every scale, so the position should stay
// at 0 throughout. At scale 0 the shape has no extent, yet it must still be held: 20 steps of free
// fall would drop it by 0.84.
TEST_F(Bodies, ARunnerGrowsFromNothingAndStaysOnTheGround) {
    BootWith(R"([{name: A, scale: 0,
        components: {Rigidbody: {constraints: FreezeRotation}, CapsuleCollider: {center: [0, 1, 0]}}}])");
    Step(20);
    for (int step = 0; step <= 20; ++step) {
        Find("A")->SetLocalScale(Vector3(step / 20.0f));
        Step();
        ASSERT_THAT(Body("A").Position(), IsNear(Vector3(), 0.03f));
    }
}

TEST_F(Bodies, MaterialsDepenetrationLimitsAndSweepsTakeEffect) {
    BootWith(R"([
        {name: Bouncy, position: [0, 2.5, 0], components: {Rigidbody: {},
            SphereCollider: {material: {bounciness: 0.9, bounceCombine: Maximum}}}},
        {name: Icy, position: [3, 0.5, 0], components: {Rigidbody: {},
            BoxCollider: {material: {friction: 0, frictionCombine: Minimum}}}},
        {name: Rough, position: [6, 0.5, 0], components: {Rigidbody: {}, BoxCollider: {}}},
        {name: Sunk, position: [9, 0.1, 0], components: {Rigidbody: {maxDepenetrationVelocity: 0.1}, SphereCollider: {}}},
        {name: Fast, position: [12, 9, 0], components: {Rigidbody: {collisionDetection: Continuous}, SphereCollider: {}}}])");
    Body("Icy").SetVelocity({0, 0, 3});
    Body("Rough").SetVelocity({0, 0, 3});
    Body("Fast").SetVelocity({0, -300, 0});
    // In 1.2 s Bouncy hits the floor at about 6.3, leaves at 5.7 and is near the top of its
    // bounce, about 2.1. Sunk starts 0.4 too deep and may rise only 0.1 * 1.2 = 0.12, to 0.22.
    // Fast covers 6 units per step, which would carry it past the floor of thickness 1 without a
    // sweep.
    Step(60);
    EXPECT_GT(Body("Bouncy").Position().y, 1.7);
    EXPECT_NEAR(Body("Icy").Velocity().z, 3, 0.01);
    EXPECT_NEAR(Body("Rough").Velocity().z, 0, 0.01);
    EXPECT_NEAR(Body("Sunk").Position().y, 0.22, 0.02);
    EXPECT_NEAR(Body("Fast").Position().y, 0.5, 0.05);
}

TEST_F(Bodies, APileFallsTheSameWayInEveryEngine) {
    std::string pile = "[";
    for (int i = 0; i < 60; ++i) {
        // For i = 5 this gives a box at (1.4, 3, 0.6). Crowded columns make the bodies collide
        // with each other, so the result depends on the order in which contacts are solved.
        pile += fmt::format(
            "{{name: P, position: [{}, {}, {}], components: {{Rigidbody: {{}}, {}: {{}}, ContactLog: {{}}}}}},",
            i % 3 * 0.7, 1 + i * 0.4, i % 4 * 0.6, i % 2 ? "BoxCollider" : "CapsuleCollider");
    }
    const auto play = [] {
        Step(150);
        std::vector<float> outcome;
        for (const Ref<ContactLog>& log : FindComponents<ContactLog>())
            outcome.insert(outcome.end(), {log->Object().Position().x, log->LastCollision.Impulse.y});
        return outcome;
    };
    BootWith(pile + "]");
    const std::vector<float> first = play();
    // The world template is already registered, so spawning again is enough. Floats are compared
    // exactly, and the order in which the logs are found has to repeat too.
    Restart();
    Populate();
    EXPECT_EQ(play(), first);
}

}  // namespace

}  // namespace throng
