/*
 * Checks helpers that adapt models: rebinding a skin to another skeleton, copying a pose between
 * differently named bones, and registering a prefab's lightmaps with the scene. The first two work
 * by bone names, so the prefabs are built around duplicate, missing and merely similar names. The
 * last reads the renderer's lightmap index and the size of the environment's shared list.
 */
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/effects/models/PrefabLightmapBakeData.h"
#include "framework/effects/models/RagdollSkeletonConverter.h"
#include "framework/effects/models/SkinnedMeshRendererFixer.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

using testing::ElementsAre;

using ModelUtilities = FrameworkTest;

TEST_F(ModelUtilities, ASkinIsReboundToTheNamesakesOfItsBones) {
    AddFile("Figure.prefab", R"(
        components:
          SkinnedMeshRenderer:
          SkinnedMeshRendererFixer: {skeletonRoot: Rig, originRenderer: Origin}
        children:
          - name: Origin
            components: {SkinnedMeshRenderer: {bones: [Tail, Lost, Hand]}}
            children: [{name: Tail}, {name: Lost}, {name: Hand}]
          - name: Rig
            children:
              - {name: Left, children: [{name: Hand}]}
              - {name: Right, children: [{name: Hand}]}
        )");
    Boot();
    const Ref<SkinnedMeshRendererFixer> fixer = Spawn<SkinnedMeshRendererFixer>("Figure");
    const Ref<SkinnedMeshRenderer> skin = fixer->GetComponent<SkinnedMeshRenderer>();
    // Leaves a dead entry in the bones of Origin, which Fix has to skip. Tail is skipped too, as
    // Rig has no bone of that name.
    DestroyImmediate(fixer->Object().Find("Origin/Lost"));

    // Rig holds two bones called Hand. Fix takes the first, under Left, and ReplaceRootBone the
    // second, under Right.
    fixer->Fix();
    EXPECT_THAT(skin->Bones(), ElementsAre(fixer->Object().Find("Rig/Left/Hand")));

    fixer->ReplaceRootBone();
    EXPECT_THAT(skin->Bones(), ElementsAre(fixer->Object().Find("Rig/Right/Hand")));
}

TEST_F(ModelUtilities, ASkeletonTakesAnothersPoseAndKeepsItsSizeWhenItsScaleIsFixed) {
    AddFile("Pair.prefab", R"(
        components:
          RagdollSkeletonConverter: {fromRagdollRoot: From, toRagdollRoot: To, checkType: ContainsInTo, shouldRename: true}
        children:
          - {name: From, children: [{name: Arm, position: [1, 2, 0]}]}
          - {name: To, scale: 2, children: [{name: LeftArm}]}
        )");
    Boot();
    const Ref<RagdollSkeletonConverter> converter = Spawn<RagdollSkeletonConverter>("Pair");

    // LeftArm contains the name Arm, so the two match under ContainsInTo. The bone takes over the
    // position (1, 2, 0) and is renamed, which is why it is found as To/Arm below.
    converter->ChangeRig();
    // The scale of 2 moves from To into its bones: To becomes 1 and the position becomes 2 * (1,
    // 2, 0) = (2, 4, 0), so the skeleton keeps its size.
    converter->FixScale();

    EXPECT_EQ(converter->Object().Find("To/Arm")->LocalPosition(), Vector3(2, 4, 0));
    EXPECT_EQ(converter->Object().Find("To")->LocalScale(), Vector3(1));
}

TEST_F(ModelUtilities, InstancesShareTheirLightmapWhereverItLandsInTheScene) {
    AddFile("Baked.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)");
    AddFile("Hut.prefab", R"(
        components:
          MeshRenderer:
          PrefabLightmapBakeData: {rendererInfos: [{renderer: .}], lightmapDatas: [{lightmap: Baked}]}
        )");
    Boot();
    // Takes index 0, so the prefab's own index into its lightmapDatas no longer fits and has to be
    // translated to 1.
    CurrentEnvironment().Lightmaps.emplace_back();

    for (int hut = 0; hut < 2; ++hut) {
        const Ref<PrefabLightmapBakeData> data = Spawn<PrefabLightmapBakeData>("Hut");
        data->Initialize();
        EXPECT_EQ(data->GetComponent<Renderer>()->Lightmap().Index, 1);
    }
    // One entry from the scene and one from the prefab: the second hut must find the existing
    // entry instead of adding a third.
    EXPECT_EQ(CurrentEnvironment().Lightmaps.size(), 2u);
}

}  // namespace

}  // namespace throng
