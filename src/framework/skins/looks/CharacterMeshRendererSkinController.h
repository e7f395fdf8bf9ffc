#pragma once

#include "framework/skins/looks/CharacterSkinControllerBase.h"

#include <vector>

namespace throng {

class CharacterSkinController;
class MeshRenderer;

/// The look of one rigid part.
struct MeshRendererSkinInfo {
    Ref<throng::Mesh> Mesh;
    std::vector<Ref<Material>> Materials;

    void Describe(Fields& fields);
    /// Takes from the other what it lacks, and tells whether it lacked anything.
    bool TrySet(const MeshRendererSkinInfo& skinInfo);
};

/// A rigid part that can be given a look.
struct MeshRendererVisualInfo {
    Ref<throng::MeshRenderer> MeshRenderer;

    void Describe(Fields& fields);
    void Apply(const MeshRendererSkinInfo& skinInfo) const;
};

/// A rigid part of a model.
struct MeshRendererSkinContainerInfo {
    throng::SkinType SkinType = throng::SkinType::None;
    Ref<MeshRenderer> Renderer;

    void Describe(Fields& fields);
};

/// Swaps the meshes and materials of a model's rigid parts.
class CharacterMeshRendererSkinController : public CharacterSkinControllerBase {
public:
    void Describe(Fields& fields) override;
    void SetSkin(Ref<SkinInfo> skinInfo, bool shouldDisableOther) override;

    // These copy what each part shows to the other model, if that has as many parts.
    void CopyTo(const CharacterMeshRendererSkinController& other) const;
    void CopyTo(const CharacterSkinController& other) const;

    const std::vector<MeshRendererSkinContainerInfo>& SkinContainers() const { return _skinContainers; }
    Ref<SkinInfo> CurrentSkinInfo() const { return _currentSkinInfo; }

private:
    std::vector<MeshRendererSkinContainerInfo> _skinContainers;
    Ref<SkinInfo> _currentSkinInfo;
};

}  // namespace throng
