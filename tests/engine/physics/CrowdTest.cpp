/*
 * Steers 60 upright capsules, all spawned in one spot, after a point that runs along the floor at
 * speed 10. It checks that they keep finding ground, that steady running allocates nothing, and
 * that they spread apart once the pull stops.
 */
#include "PhysicsTest.h"
#include "support/Allocations.h"

namespace throng {

namespace {

using Crowds = PhysicsTest;

TEST_F(Crowds, APackedCrowdRunsLevelAndAllocatesNothing) {
    AddFile("Member.prefab", R"(
        components:
          Rigidbody: {constraints: FreezeRotation}
          CapsuleCollider: {center: [0, 0.9, 0], radius: 0.3, height: 1.8, material: {friction: 0, frictionCombine: Minimum}}
        children: [{name: Sensor, components: {SphereCollider: {isTrigger: true}}}])");
    BootWith("[]");
    std::vector<Ref<Rigidbody>> members(60);
    for (Ref<Rigidbody>& member : members)
        member = Spawn<Rigidbody>("Member");

    const LayerMask ground = LayerMask::Of({"Ground"});
    float leadZ = 0;
    int groundMisses = 0;
    const auto run = [&](int steps, float pull) {
        for (int step = 0; step < steps; ++step) {
            for (const Ref<Rigidbody>& member : members) {
                const Vector3 position = member->Position();
                // The ray starts 1 above the feet and reaches 0.05 below them, so a slight hover
                // is tolerated. The mask keeps neighbours from passing as ground.
                groundMisses += !Physics::Raycast({position + Axis::Up, -Axis::Up}, 1.05f, ground);
                member->SetVelocity({-position.x * pull, 0, 10 + (leadZ - position.z) * pull});
            }
            leadZ += 10 * StepSeconds;
            Step();
        }
    };
    // Runs first so that storage can grow to its working size before the allocations are counted.
    run(200, 1);
    const int before = AllocationCount();
    run(50, 1);
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_EQ(groundMisses, 0);

    // Contacts give way under the pull to one spot; without it, every overlap must be undone.
    run(50, 0);
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Two radii of 0.3 make 0.6 apart; 0.05 of overlap is allowed.
        for (std::size_t j = 0; j < i; ++j)
            ASSERT_GT(glm::distance(members[i]->Position(), members[j]->Position()), 0.55)
                << "born in one spot, they spread";
    }
}

}  // namespace

}  // namespace throng
