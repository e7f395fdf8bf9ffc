/*
 * Holds the skinned parts of one model together with the state that dressing them needs: the look
 * last set and a map of the skeleton's bones.
 */
#pragma once

#include "framework/effects/models/SkinnedMeshRendererUtils.h"
#include "framework/skins/looks/CharacterSkinControllerBase.h"

#include <optional>
#include <vector>

namespace throng {

/// A skinned part of a model.
struct SkinContainerInfo {
    throng::SkinType SkinType = throng::SkinType::None;
    Ref<SkinnedMeshRenderer> Renderer;

    void Describe(Fields& fields);
};

/// Swaps the meshes and materials of a model's skinned parts.
class CharacterSkinController : public CharacterSkinControllerBase {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void SetSkin(Ref<SkinInfo> skinInfo, bool shouldDisableOther) override;
    // Passes true for shouldDisableOther, whatever the earlier call used, so parts that the look
    // does not name are hidden.
    void RefreshSkin();

    const BoneMap& AllBones();
    const std::vector<SkinContainerInfo>& SkinContainers() const { return _skinContainers; }
    Ref<SkinInfo> CurrentSkinInfo() const { return _currentSkinInfo; }

private:
    // When false, the bone map is built at its first use instead.
    bool _shouldCalculateBonesOnInitialize = false;
    Ref<SceneObject> _skeletonRoot;
    std::vector<Ref<SceneObject>> _ignoredBones;
    std::vector<SkinContainerInfo> _skinContainers;

    Ref<SkinInfo> _currentSkinInfo;
    // Empty until AllBones first runs.
    std::optional<BoneMap> _allBones;
};

}  // namespace throng
