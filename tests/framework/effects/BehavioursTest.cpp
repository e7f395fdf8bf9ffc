/*
 * Checks small scene components one at a time: a velocity clamper, a transform interpolator,
 * sorting and material helpers, culling entities and animation event handlers. Each test writes a
 * prefab, boots, spawns it and looks at the effect on the object after some frames or calls.
 * Several prefabs leave a reference unset on purpose, to see whether the component falls back to
 * its own object or reports the gap.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "framework/core/events/EventsManager.h"
#include "framework/effects/animation/AnimationEventHandlers.h"
#include "framework/effects/behaviours/TransformInterpolator.h"
#include "framework/effects/culling/CustomCullingGroup.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

using Behaviours = FrameworkTest;

struct BusLog : Tracked, IEventHandler {
    std::vector<std::string> Keys;

    // The key is copied into a string of its own, so the log does not depend on how long the view
    // stays valid.
    void OnEvent(std::string_view key, EventArguments) override { Keys.emplace_back(key); }
};

TEST_F(Behaviours, AClamperSlowsItsOwnBodyAndKeepsTheDirection) {
    // The clamp info names no body, so the clamper must find the one on its object. Gravity is off
    // so that falling does not change the velocity.
    AddFile("Ball.prefab", R"(
        components:
          RigidbodyClamper: {clampInfos: [{type: Velocity, maxValue: 5}]}
          Rigidbody: {useGravity: false}
        )");
    Boot();
    const Ref<Rigidbody> body = Spawn<Rigidbody>("Ball");

    // The speed is 10, twice the limit of 5, so the vector is halved to (3, 4, 0). Clamping each
    // axis by itself would give (5, 5, 0) and turn the direction.
    body->SetVelocity({6, 8, 0});
    RunFrames(3);

    EXPECT_LT(glm::distance(body->Velocity(), Vector3(3, 4, 0)), 0.01f);
}

TEST_F(Behaviours, AnInterpolatorSmoothsAJumpUntilItsTimeIsUp) {
    AddFile("Puppet.prefab", R"(
        components: {TransformInterpolator: {interpolatePositionFactor: 0.25}}
        children: [{name: Hand}]
        )");
    Boot();
    const Ref<TransformInterpolator> interpolator = Spawn<TransformInterpolator>("Puppet");
    const Ref<SceneObject> hand = interpolator->Object().Find("Hand");

    // With a time of 0, one frame is still smoothed: 0 + 0.25 * (8 - 0) = 2. The frame after it
    // shows the full 8.
    interpolator->Interpolate(0);
    for (const float shown : {2.0f, 8.0f}) {
        // Set again before each frame, as an animation would do, because the interpolator has
        // replaced the position with its smoothed one.
        hand->SetLocalPosition({8, 0, 0});
        RunFrames();
        EXPECT_FLOAT_EQ(hand->LocalPosition().x, shown);
    }
}

TEST_F(Behaviours, SortingAndCloningActOnTheObjectsOwnRenderer) {
    AddFile("Paint.asset", "type: Material");
    AddFile("Decal.prefab", R"(
        components:
          SortingOrder: {sortingRender: 20}
          MaterialCloner:
          MeshRenderer: {material: Paint}
        )");
    Boot();
    const Ref<MeshRenderer> first = Spawn<MeshRenderer>("Decal");

    EXPECT_EQ(first->SortingOrder(), 20);
    // The sorting order also lifts the object: an order of 20 gives a height of 0.02.
    EXPECT_FLOAT_EQ(first->Object().LocalPosition().y, 0.02f);
    // Both copies come from the same Paint, so different materials show that the cloner gave them
    // separate ones.
    EXPECT_NE(first->SharedMaterial(), Spawn<MeshRenderer>("Decal")->SharedMaterial());
}

TEST_F(Behaviours, AnUnsetReferenceIsNamedOnceAndTheRestGoesOn) {
    AddFile("Bare.prefab", R"(
        children:
          - {name: Decal, components: {MaterialCloner: }}
          - {name: Rock, components: {GoCullingEntity: {radius: 3}}}
          - {name: Bush, components: {RendererCullingEntity: }}
        components: {StaticCustomCullingGroup: {distances: [20]}}
        )");
    Boot();
    const Ref<StaticCustomCullingGroup> group = Spawn<StaticCustomCullingGroup>("Bare");
    group->Initialize(nullptr, CreateObject("Viewer"));
    // Frames run after Initialize so that an error repeated on update would appear as an extra
    // entry. ElementsAre also fixes the order of the three.
    RunFrames();
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("The material cloner Bare(Clone)/Decal has no meshRenderer, nor one on its object",
                                     "The culling entity Bare(Clone)/Rock has no go to switch",
                                     "The culling entity Bare(Clone)/Bush has no renderer to switch"));
}

TEST_F(Behaviours, AGroupPassesAnimationKeysToItsMembersUnlessTheyAreLockedOrGone) {
    AddFile("Cannon.prefab", R"(
        components: {AnimationGroupEventHandler: {handlers: [Lost, Fuse, Barrel]}}
        children:
          - {name: Lost, components: {AnimationEventHandler: }}
          - {name: Fuse, components: {AnimationKeysEventHandler: {infos: {Fire: Hiss}}}}
          - {name: Barrel, components: {AnimationKeysEventHandler: {infos: {Fire: Bang}}}}
        )");
    Boot();
    const Ref<AnimationEventHandler> group = Spawn<AnimationEventHandler>("Cannon");
    BusLog heard;
    for (const char* key : {"Hiss", "Bang"})
        EventsManager::Instance().Subscribe(key, heard);
    // The group's list still refers to Lost, so it has to pass over a dead member and go on to
    // Fuse and Barrel.
    DestroyImmediate(group->Object().Find("Lost"));

    // The first call gives Hiss and Bang, in the order of the list. Keys are case-sensitive, so
    // the second gives nothing. With Fuse locked the third gives Bang alone, and the locked group
    // passes on nothing.
    group->OnEvent("Fire");
    group->OnEvent("fire");
    group->Object().Find("Fuse")->GetComponent<AnimationEventHandler>()->IsLocked = true;
    group->OnEvent("Fire");
    group->IsLocked = true;
    group->OnEvent("Fire");

    EXPECT_THAT(heard.Keys, testing::ElementsAre("Hiss", "Bang", "Bang"));
}

}  // namespace

}  // namespace throng
