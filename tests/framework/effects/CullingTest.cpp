/*
 * Checks that culling groups show and hide entities by their distance from a viewer. The fixture
 * boots in its constructor, so its prefabs are ready when a test starts, and it places the viewer
 * that both groups measure from. Results are read from the Look child, which the culling entity
 * switches, while the rock itself stays active.
 */
#include "engine/scene/Objects.h"
#include "framework/effects/culling/CustomCullingGroup.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

class Culling : public FrameworkTest {
protected:
    Culling() {
        AddFile("Rock.prefab", R"(
            components: {GoCullingEntity: {go: Look, maxVisibleIndex: 1}}
            children: [{name: Look}]
            )");
        AddFile("Herd.prefab", "components: {DynamicCustomCullingGroup: {distances: [20, 50]}}");
        AddFile("Quarry.prefab", R"(
            components: {StaticCustomCullingGroup: {distances: [20, 50]}}
            children:
              - {name: Fixed, template: Rock, tag: Static}
              - {name: Loose, template: Rock}
            )");
        Boot();
        _viewer = CreateObject("Viewer");
    }

    CullingDataInfo RockAt(float z) {
        const Ref<CullingEntity> rock = Spawn<CullingEntity>("Rock");
        rock->Object().SetPosition({0, 0, z});
        return {rock->Object(), rock, /*IsDynamic=*/true};
    }

    static bool IsShown(Ref<SceneObject> rock) { return rock->Find("Look")->IsActive(); }

    Ref<SceneObject> _viewer;
};

TEST_F(Culling, AnEntityShowsUpToItsBandAndOnlyADynamicSphereFollowsIt) {
    const Ref<StaticCustomCullingGroup> group = Spawn<StaticCustomCullingGroup>("Quarry");
    group->Initialize(nullptr, _viewer);

    // Distances of 20 and 50 make three bands: 10 falls in band 0, 30 in band 1, 60 and 70 in band
    // 2. With maxVisibleIndex 1, bands 0 and 1 are shown.
    for (const auto& [z, isShown] : {std::pair{10, true}, {60, false}, {30, true}, {70, false}}) {
        group->Object().SetPosition({0, 0, z});
        group->RefreshSpheres();
        RunFrames();
        EXPECT_EQ(IsShown(group->Object().Find("Loose")), isShown) << z;
        // Fixed is tagged Static, so its sphere stays at the origin, where Initialize found it. It
        // remains shown although its object moves with the group.
        EXPECT_TRUE(IsShown(group->Object().Find("Fixed"))) << z;
    }
}

TEST_F(Culling, EntitiesMayComeGoAndDieBetweenRefreshes) {
    const Ref<DynamicCustomCullingGroup> group = Spawn<DynamicCustomCullingGroup>("Herd");
    group->Initialize(nullptr, _viewer);
    const CullingDataInfo removed = RockAt(0), dying = RockAt(0), kept = RockAt(0);
    for (const CullingDataInfo& rock : {removed, dying, kept})
        group->AddData(rock);
    RunFrames();

    // This rock was never added, and removing it must not disturb the others.
    group->Remove(RockAt(0));
    group->Remove(removed);
    Destroy(dying.Transform);
    // At 60 the rocks are in band 2. The kept one is hidden, and the removed one stays shown
    // because the group no longer switches it.
    _viewer->SetPosition({0, 0, 60});
    RunFrames(2);
    EXPECT_TRUE(IsShown(removed.Transform));
    EXPECT_FALSE(IsShown(kept.Transform));

    group->Dispose();
    // The viewer is back in range, but after Dispose nothing may switch the rock on again.
    _viewer->SetPosition({});
    RunFrames();
    EXPECT_FALSE(IsShown(kept.Transform));
}

}  // namespace

}  // namespace throng
