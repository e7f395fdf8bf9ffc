/*
 * Dresses the skinned parts of a model from a RendererSkinInfo. For each part, SetSkin looks up
 * the matching element, applies its mesh and materials, and then rebinds the bones by way of the
 * map from AllBones. The look is remembered so that RefreshSkin can apply it again.
 */
#include "framework/skins/looks/CharacterSkinController.h"

#include "engine/render/SkinnedMeshRenderer.h"

namespace throng {

void SkinContainerInfo::Describe(Fields& fields) {
    fields("skinType", SkinType);
    fields("renderer", Renderer);
}

void CharacterSkinController::Describe(Fields& fields) {
    CharacterSkinControllerBase::Describe(fields);
    fields("shouldCalculateBonesOnInitialize", _shouldCalculateBonesOnInitialize);
    fields("skeletonRoot", _skeletonRoot);
    fields("ignoredBones", _ignoredBones);
    fields("skinContainers", _skinContainers);
}

void CharacterSkinController::Initialize() {
    CharacterSkinControllerBase::Initialize();
    if (_shouldCalculateBonesOnInitialize)
        AllBones();
}

void CharacterSkinController::SetSkin(Ref<SkinInfo> skinInfo, bool shouldDisableOther) {
    CharacterSkinControllerBase::SetSkin(skinInfo, shouldDisableOther);
    _currentSkinInfo = skinInfo;
    const auto look = skinInfo.As<RendererSkinInfo>();
    // A look of another kind stops here with no part hidden, though it has already become the
    // current one.
    if (!look)
        return;
    for (const SkinContainerInfo& part : _skinContainers) {
        const RendererSkinElement* element = look->ElementFor(part.SkinType);
        // Without the flag a part's active state stays as it was, even for a part that the look
        // names.
        if (shouldDisableOther)
            part.Renderer->Object().SetActive(element != nullptr);
        if (!element)
            continue;
        element->ApplyTo(*part.Renderer);
        if (element->SkinnedMeshRenderer)
            SkinnedMeshRendererUtils::ReplaceBones(*part.Renderer, *element->SkinnedMeshRenderer, AllBones());
    }
}

void CharacterSkinController::RefreshSkin() {
    SetSkin(_currentSkinInfo, true);
}

const BoneMap& CharacterSkinController::AllBones() {
    // The map is built once and then reused, so bones added to the skeleton later are not in it.
    if (!_allBones)
        _allBones = SkinnedMeshRendererUtils::GetBones(*_skeletonRoot, _ignoredBones);
    return *_allBones;
}

}  // namespace throng
