/*
 * Hangs one jointed arm on a kinematic post and checks when it takes part in physics, where its
 * joint stops it, and what happens once the post's body is gone. Each test starts with the arm
 * kinematic and has to loosen it first.
 */
#include "PhysicsTest.h"

namespace throng {

namespace {

class Ragdolls : public PhysicsTest {
protected:
    void SetUp() override {
        BootWith(
            R"([{name: Post, position: [0, 5, 0], rotation: [0, 70, 0], components: {Rigidbody: {isKinematic: true}},
            children: [{name: Arm, layer: Ragdoll, position: [0, 0, 1], components: {
                Rigidbody: {isRagdollBone: true, isKinematic: true, angularDrag: 2},
                CapsuleCollider: {direction: Z, center: [0, 0, 1], radius: 0.2},
                RagdollJoint: {minAngles: [-10, 0, 0], maxAngles: [50, 0, 0]}}}]}])");
    }
};

TEST_F(Ragdolls, ABoneIsOutOfTheWorldWhileKinematic) {
    const auto isThere = [&] {
        // Looks straight down through the middle of the arm. No step follows the switch, so the
        // change must reach queries at once.
        return Physics::Raycast({Get<Collider>("Arm").WorldBounds().Center() + Axis::Up, -Axis::Up}, 2).has_value();
    };
    EXPECT_FALSE(isThere());
    Body("Arm").SetKinematic(false);
    EXPECT_TRUE(isThere());
    Step(5);
    Body("Arm").SetKinematic(true);
    EXPECT_FALSE(isThere());
}

TEST_F(Ragdolls, LimitsCountFromTheRestPoseAlsoInAPosedClone) {
    Find("Arm")->SetLocalEulerAngles({30, 0, 0});
    // The clone is made while bent by 30 degrees. Were its limit of 50 counted from that pose, it
    // would sag to 80.
    const Ref<SceneObject> clone = Instantiate(Find("Post"))->Find("Arm");
    for (const Ref<SceneObject>& arm : {Find("Arm"), clone}) {
        arm->GetComponent<Rigidbody>()->SetKinematic(false);
        Step(100);
        EXPECT_THAT(arm->LocalPosition(), IsNear(Axis::Forward, 0.01f));
        EXPECT_LT(Angle(arm->LocalRotation(), FromEuler({50, 0, 0})), 2) << arm->LocalEulerAngles().x;
    }
}

TEST_F(Ragdolls, ALooseBoneIgnoresAnimationAndFallsWhenItsParentBodyGoes) {
    Body("Arm").SetKinematic(false);
    Step(100);
    // Writes the rest rotation in every animation phase; a loose bone must stay at its limit of 50
    // all the same.
    Engine::Current().On(FramePhase::Animation) += Unowned([&] { Find("Arm")->SetLocalRotation({}); });
    Step(5);
    EXPECT_NEAR(Find("Arm")->LocalEulerAngles().x, 50, 2);

    DestroyComponent(Body("Post"));
    Step(200);
    EXPECT_NEAR(Find("Arm")->Position().y, 0.2, 0.05);
}

}  // namespace

}  // namespace throng
