/*
 * Checks how a look is applied to the parts of a rigid model and of a skinned one. The prefabs are
 * written before the engine boots. Each test then spawns its models, passes a look to SetSkin and
 * reads the result from the containers or the child objects. One test also carries the look from
 * one model to the other with CopyTo.
 */
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/AssetDatabase.h"
#include "framework/skins/looks/CharacterMeshRendererSkinController.h"
#include "framework/skins/looks/CharacterSkinController.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

class SkinControllers : public FrameworkTest {
protected:
    void SetUp() override {
        AddFile("Gold.asset", "type: Material");
        AddFile("Rigid.prefab", R"(
            components:
              CharacterMeshRendererSkinController:
                skinContainers: [{skinType: Head, renderer: Head}, {skinType: Torso, renderer: Torso}]
            children:
              - {name: Head, components: {MeshRenderer: {}}}
              - {name: Torso, components: {MeshRenderer: {}}})");
        // The containers list Torso first, the reverse of Rigid, so a copy made by index instead
        // of by skin type would be noticed.
        AddFile("Skinned.prefab", R"(
            components:
              CharacterSkinController:
                skeletonRoot: Hips
                skinContainers: [{skinType: Torso, renderer: Torso}, {skinType: Head, renderer: Head}]
            children:
              - {name: Head, components: {SkinnedMeshRenderer: {}}}
              - {name: Torso, components: {SkinnedMeshRenderer: {}}}
              - {name: Hips})");
        AddFile("Tailed.prefab", R"(
            components: {SkinnedMeshRenderer: {bones: [Tail, Hips]}}
            children: [{name: Tail}, {name: Hips}])");
        Boot();
    }
};

TEST_F(SkinControllers, ARigidLookHidesTheOtherPartsAndIsCopiedByTypeOfPart) {
    const auto rigid = Spawn<CharacterMeshRendererSkinController>("Rigid");
    const auto skinned = Spawn<CharacterSkinController>("Skinned");
    RendererSkinInfo look;
    look.SkinElements = {{.Type = SkinType::Head, .Materials = {Assets().Load<Material>("Gold")}}};
    rigid->SetSkin(look, true);
    rigid->CopyTo(*skinned);
    // Container 0 is the Torso, which the look does not mention, so its hidden state was copied
    // along with the Gold head.
    EXPECT_FALSE(skinned->SkinContainers()[0].Renderer->IsEnabled());
    EXPECT_EQ(skinned->SkinContainers()[1].Renderer->SharedMaterial()->Name(), "Gold");
}

TEST_F(SkinControllers, APartIsReboundToTheBonesThatTheModelHas) {
    const auto skinned = Spawn<CharacterSkinController>("Skinned");
    RendererSkinInfo look;
    look.SkinElements = {
        {.Type = SkinType::Torso, .SkinnedMeshRenderer = Assets().Load<SkinnedMeshRenderer>("Tailed")}};
    skinned->SetSkin(look, false);
    // Tailed is bound to Tail and Hips, but this model has no Tail. That bone is dropped, and Hips
    // resolves to the model's own object.
    EXPECT_EQ(skinned->SkinContainers()[0].Renderer->Bones(), std::vector{skinned->Object().Find("Hips")});
    // With false as its second argument, SetSkin leaves the Head showing although the look has no
    // element for it. RefreshSkin then hides it.
    EXPECT_TRUE(skinned->Object().Find("Head")->IsActive());
    skinned->RefreshSkin();
    EXPECT_FALSE(skinned->Object().Find("Head")->IsActive());
}

}  // namespace

}  // namespace throng
