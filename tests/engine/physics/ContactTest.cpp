/*
 * Checks which contact callbacks arrive, in what order and with what data. Objects carry a log
 * that notes each callback as a line such as "enter Gate"; a test moves things, steps, and then
 * compares the lines. Reading a log empties it, so each expectation covers only what happened
 * since the previous reading. A log can also run a reaction inside the callback, which lets tests
 * change the world while contacts are being delivered.
 */
#include "PhysicsTest.h"

namespace throng {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The gate fills -2 to 2 on x and z, and the other two wait at z -9, clear of it. Runner has no
// collider of its own and hears contacts only as the body of its child Sensor. Rival stands 1.5 to
// the side, too far to touch Sensor when both are at the same z.
class TriggerContacts : public PhysicsTest {
protected:
    void SetUp() override {
        BootWith(R"([
            {name: Gate, position: [0, 5, 0], components: {BoxCollider: {isTrigger: true, size: 4}, ContactLog: {}}},
            {name: Runner, position: [0, 5, -9], components: {Rigidbody: {isKinematic: true}, ContactLog: {}},
             children: [{name: Sensor, components: {SphereCollider: {isTrigger: true}, ContactLog: {}}}]},
            {name: Rival, position: [1.5, 5, -9],
             components: {Rigidbody: {isKinematic: true}, CapsuleCollider: {}, ContactLog: {}}}])");
    }

    void MoveTo(std::string_view name, float z) {
        const Vector3 position = Find(name)->Position();
        Find(name)->SetPosition({position.x, position.y, z});
    }
};

TEST_F(TriggerContacts, ReachBothSidesAndTheBodyOnceAfterTheStep) {
    MoveTo("Runner", 0);
    EXPECT_THAT(Contacts("Gate"), IsEmpty());
    Step(3);
    // Changing the parent while inside the gate must not count as leaving and entering again. Once
    // it is a root object, Find no longer sees it, hence FindObject on the way back.
    Find("Runner")->SetParent(nullptr);
    Step();
    FindObject("Runner")->SetParent(Find("Gate")->Parent());
    MoveTo("Runner", 9);
    Step(3);
    // Three steps inside yield a single enter, so staying in contact is not reported again.
    EXPECT_THAT(Contacts("Gate"), ElementsAre("enter Sensor", "exit Sensor"));
    EXPECT_THAT(Contacts("Sensor"), ElementsAre("enter Gate", "exit Gate"));
    EXPECT_THAT(Contacts("Runner"), ElementsAre("enter Gate", "exit Gate"));
}

TEST_F(TriggerContacts, FireBetweenKinematicBodiesButNotAcrossLayersThatDoNotMeet) {
    Find("Gate")->SetLayer(LayerByName("Ghost"));
    // At 0.9 apart the two radii of 0.5 overlap by 0.1, so Sensor and Rival touch although both
    // bodies are kinematic.
    Find("Rival")->SetPosition({0.9f, 5, 0});
    MoveTo("Runner", 0);
    Step();
    EXPECT_THAT(Contacts("Rival"), ElementsAre("enter Sensor"));
    EXPECT_THAT(Contacts("Gate"), IsEmpty());
}

TEST_F(TriggerContacts, AGateThatSwitchesItselfOffActsOnceAndGetsNoExit) {
    // Sensor and Rival enter the gate in the same step. The first callback disables the gate,
    // after which the pending contact with Rival must be dropped on both sides, and no exit
    // follows.
    Get<ContactLog>("Gate").Reaction = [&](Collider&) { Get<Collider>("Gate").SetEnabled(false); };
    MoveTo("Runner", 0);
    MoveTo("Rival", 0);
    Step(3);
    EXPECT_THAT(Contacts("Gate"), ElementsAre("enter Sensor"));
    EXPECT_THAT(Contacts("Runner"), ElementsAre("enter Gate"));
    EXPECT_THAT(Contacts("Rival"), IsEmpty());

    // Without clearing the reaction the gate would switch itself off again. Once enabled it has
    // forgotten its earlier contacts, so both visitors still inside count as new.
    Get<ContactLog>("Gate").Reaction = nullptr;
    Get<Collider>("Gate").SetEnabled(true);
    Step();
    EXPECT_THAT(Contacts("Gate"), ElementsAre("enter Sensor", "enter Rival"));
}

using Collisions = PhysicsTest;

TEST_F(Collisions, TellWhereAndHowHard) {
    BootWith(R"([{name: Ball, position: [2, 2, 3],
        components: {Rigidbody: {mass: 3, useGravity: false}, SphereCollider: {}, ContactLog: {}}}])");
    Body("Ball").SetVelocity({0, -4, 0});
    // The ball's underside is 1.5 above the floor and sinks 0.08 per step, so it lands after about
    // 19 steps.
    Step(40);
    const Collision landing = Get<ContactLog>("Ball").LastCollision;
    EXPECT_THAT(landing.Point, IsNear(Vector3(2, 0, 3), 0.01f));
    EXPECT_THAT(landing.Normal, IsNear(Axis::Up, 1e-4f));
    // Stopping mass 3 at speed 4 takes 3 * 4 = 12. The relative velocity points up because it is
    // the other side's velocity minus the ball's: 0 - (-4) = 4.
    EXPECT_THAT(landing.Impulse, IsNear(Vector3(0, 12, 0), 0.1f));
    EXPECT_THAT(landing.RelativeVelocity, IsNear(Vector3(0, 4, 0), 0.01f));

    Body("Ball").SetVelocity({0, 4, 0});
    Step(5);
    EXPECT_THAT(Contacts("Ball"), ElementsAre("hit Floor", "part Floor"));
}

TEST_F(Collisions, NameThePartOfACompoundBodyAndRespectItsLayer) {
    BootWith(
        R"([{name: Body, position: [0, 3, 0], components: {Rigidbody: {constraints: FreezeRotation}, ContactLog: {}},
        children: [{name: Top, components: {BoxCollider: {}}},
                   {name: Foot, position: [0, -1, 0], components: {SphereCollider: {}}},
                   {name: Tail, layer: Ghost, position: [0, -2, 0], components: {BoxCollider: {}}}]}])");
    Step(100);
    EXPECT_THAT(Contacts("Body"), ElementsAre("hit Floor"));
    EXPECT_EQ(Get<ContactLog>("Body").LastCollision.Own->Name(), "Foot");
    // Foot reaches 1.5 below the pivot. Tail reaches 2.5 below it but its layer does not meet the
    // ground, so it hangs through the floor; if it counted, the body would rest at 2.5.
    EXPECT_NEAR(Body("Body").Position().y, 1.5, 0.02);
}

TEST_F(Collisions, SurviveAnythingThatACallbackDoes) {
    AddFile("Member.prefab", R"(
        components: {Rigidbody: {collisionDetection: Continuous}, CapsuleCollider: {}, ContactLog: {}}
        children:
          - {name: Sensor, components: {SphereCollider: {isTrigger: true, radius: 1}}}
          - {name: Hat, position: [0, 1, 0], components: {BoxCollider: {}}}
          - {name: Arm, position: [1, 0, 0], layer: Ragdoll,
             components: {Rigidbody: {isRagdollBone: true}, SphereCollider: {}, RagdollJoint: {}}})");
    // The turned and doubled shelf makes a new parent change more than the hierarchy.
    BootWith("[{name: Shelf, rotation: [0, 40, 0], scale: 2}]");
    const std::function<void(Collider&)> mischief[] = {
        [](Collider& other) { DestroyImmediate(other.Object()); },
        [](Collider& other) { Destroy(other.Object()); },
        [](Collider& other) { DestroyComponentImmediate(other); },
        [](Collider& other) { DestroyComponentImmediate(other.AttachedRigidbody()); },
        [](Collider& other) { other.Object().SetActive(false); },
        [](Collider& other) { other.Object().SetLocalScale({}); },
        [](Collider& other) { other.Object().SetPosition({0, 3, 0}); },
        [](Collider& other) { other.Object().SetPosition(Vector3(std::nanf(""))); },
        [](Collider& other) { other.Object().SetLayer(LayerByName("Ragdoll")); },
        [](Collider& other) { other.SetTrigger(!other.IsTrigger()); },
        [&](Collider& other) { other.Object().SetParent(Find("Shelf")); },
        [](Collider& other) {
            if (const Ref<Rigidbody> body = other.AttachedRigidbody())
                body->SetKinematic(!body->IsKinematic());
        },
    };
    std::size_t turn = 0;
    for (int i = 0; i < 150; ++i) {
        const Ref<ContactLog> member = Spawn<ContactLog>("Member");
        // There are 35 distinct places for 150 members, so later ones land on earlier ones and
        // keep contacts coming.
        member->Object().SetPosition({i % 5, 2, i % 7});
        member->Reaction = [&](Collider& other) {
            // An earlier reaction in the same step may already have destroyed the other collider.
            // The floor is spared because the ray below has to find it, which also checks that
            // queries work inside a callback.
            if (other.IsAlive() && other.Name() != "Floor")
                mischief[turn++ % std::size(mischief)](other);
            EXPECT_TRUE(Physics::Raycast({{15, 1, 500}, -Axis::Up}, 5));
        };
        Step();
    }
    // More than 100 turns means that each of the 12 kinds of mischief ran at least 8 times.
    EXPECT_GT(turn, 100U);
    for (const Ref<Rigidbody>& body : FindComponents<Rigidbody>())
        EXPECT_LT(glm::length(body->Velocity()), 200);
}

}  // namespace

}  // namespace throng
