/*
 * Checks the life of pooled effect copies: where they appear, when they go back and which handle
 * may stop them. The fixture spawns a runner whose EffectSpawner makes copies of Puff that last
 * 0.5 seconds, and the tests act on the handles that Spawn returns.
 */
#include "engine/particles/ParticleSystem.h"
#include "framework/effects/EffectSpawner.h"
#include "framework/effects/behaviours/AttachedGameObject.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

class Effects : public FrameworkTest {
protected:
    Effects() {
        AddFile("Puff.prefab", "{scale: 2, components: {ParticleSystem: }}");
        AddFile("Runner.prefab", R"(
            position: [0, 0, 5]
            components:
              EffectSpawner: {sourceEffect: {template: Puff}, lifeTime: 0.5, scaleMultiplier: 1.5}
            )");
        Boot();
        _spawner = Spawn<EffectSpawner>("Runner");
    }

    Ref<EffectSpawner> _spawner;
};

TEST_F(Effects, ACopyPlaysAtItsSpawnerAndGoesBackThoughItsHandleIsDropped) {
    // The handle is a temporary that dies with this statement, yet the copy must still go back
    // after its 0.5 seconds. Its scale is 2 * 1.5 = 3.
    const Ref<ParticleSystem> copy = EffectsUtils::Spawn(_spawner)->Effect();
    EXPECT_EQ(copy->Object().Position(), Vector3(0, 0, 5));
    EXPECT_EQ(copy->Object().LocalScale(), Vector3(3));

    RunSeconds(0.6f);
    EXPECT_FALSE(copy->Object().IsActive());
}

TEST_F(Effects, AnOldHandleCannotStopTheNextUseOfItsCopy) {
    const auto first = EffectsUtils::Spawn(_spawner);
    const Ref<ParticleSystem> copy = first->Effect();
    first->DestroyEffectImmediate(false);
    ASSERT_EQ(EffectsUtils::Spawn(_spawner)->Effect(), copy);

    // The copy now belongs to the second Spawn, so the spent handle must neither stop nor
    // deactivate it.
    first->DestroyEffectImmediate(true);

    EXPECT_TRUE(copy->IsEmitting() && copy->Object().IsActive());
}

TEST_F(Effects, OnlyADetachedCopyOutlivesItsSpawnerAndAFollowerLetsGo) {
    const auto attached = EffectsUtils::Spawn(_spawner);
    // Changed between the two calls, so the first copy is tied to the spawner and the second is
    // not.
    _spawner->Info.UseSourceTransform = false;
    const auto detached = EffectsUtils::Spawn(_spawner);
    const Ref<AttachedGameObject> follower = CreateObject("Follower")->AddComponent<AttachedGameObject>();
    follower->SetTarget(_spawner->Object());

    Destroy(_spawner->Object());
    RunFrames(3);

    EXPECT_FALSE(attached->Effect());
    EXPECT_TRUE(detached->Effect());
    EXPECT_EQ(follower->Object().Position(), Vector3(0, 0, 5));
    // Lets the detached copy's lifetime run out while its spawner no longer exists.
    RunSeconds(1);
}

}  // namespace

}  // namespace throng
