/*
 * Checks helpers that change the environment or move objects over time: fog blending,
 * target-following tweens, physics presets and ground placement. Most tests boot the engine, call
 * a helper, run simulated frames or seconds and compare the state with a worked value.
 */
#include "engine/physics/Physics.h"
#include "framework/core/scene/LayerUtills.h"
#include "framework/core/scene/PhysicsUtils.h"
#include "framework/core/scene/RendererUtils.h"
#include "framework/core/scene/TweenUtils.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

using SceneUtilities = FrameworkTest;

TEST_F(SceneUtilities, FogBlendsUnlessItIsSwitchedAndTheLatestRequestWins) {
    Boot();
    RendererUtils::Apply({.IsOn = true, .End = 100}, 1);
    EXPECT_EQ(CurrentEnvironment().Fog.End, 100);

    RendererUtils::Apply({.IsOn = true, .End = 200}, 1);
    RunSeconds(0.5f);
    // Half of the one-second blend from 100 to 200 has passed, so about 150.
    EXPECT_NEAR(CurrentEnvironment().Fog.End, 150, 2);

    // No duration is given, so the value applies at once. The second that follows shows that the
    // unfinished blend towards 200 no longer writes to the fog.
    RendererUtils::Apply({.IsOn = true, .End = 30});
    RunSeconds(1);
    EXPECT_EQ(CurrentEnvironment().Fog.End, 30);
}

TEST_F(SceneUtilities, AMoveFollowsItsTargetAndStopsWithIt) {
    Boot();
    const Ref<SceneObject> mover = CreateObject("Mover");
    const Ref<SceneObject> target = CreateObject("Target");
    TweenUtils::DOMoveInTargetLocalSpace(mover, target, Axis::Up, 0.2f);
    RunFrames(3);
    target->SetPosition({4, 0, 0});
    RunSeconds(0.3f);
    // The target's new place (4, 0, 0) plus one unit up, although the target moved after the tween
    // began.
    EXPECT_EQ(mover->Position(), Vector3(4, 1, 0));

    const Tween orphan = TweenUtils::DOMoveInTargetLocalSpace(mover, target, {}, 1);
    Destroy(target);
    RunFrames(3);
    EXPECT_FALSE(orphan.IsActive());
}

TEST_F(SceneUtilities, APhysicsPresetKeepsWhatItLeavesOpen) {
    Boot();
    Time::SetFixedDelta(0.04f);
    PhysicsSetupInfo preset{.DefaultSolverIterations = 3};
    PhysicsUtils::Apply(preset);
    EXPECT_EQ(Physics::SolverIterations(), 3);
    EXPECT_EQ(Time::FixedDelta(), 0.04f);
    // The step left open in the preset is filled in with the current one, which is why the preset
    // is not const.
    EXPECT_EQ(preset.FixedTimeStep, 0.04f);
}

TEST_F(SceneUtilities, AnObjectIsSetDownOnlyWhereThereIsGround) {
    AddFile("Floor.prefab", "components: {BoxCollider: {size: [2, 2, 2]}}");
    Boot();
    Spawn("Floor");
    const Ref<SceneObject> crate = CreateObject("Crate");
    LayerUtills::LocateToNearestLayer(*crate, {0.5f, 9, 0}, LayerMask::Everything());
    // At x = 7 there is no floor under the point, as the box is only 2 wide, so the crate keeps
    // its first place: 0.1 above the top at y = 1.
    LayerUtills::LocateToNearestLayer(*crate, {7, 9, 0}, LayerMask::Everything());
    EXPECT_TRUE(glm::distance(crate->Position(), Vector3(0.5f, 1.1f, 0)) < 0.02f);
}

}  // namespace

}  // namespace throng
