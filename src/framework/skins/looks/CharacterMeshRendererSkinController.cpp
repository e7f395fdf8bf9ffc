/*
 * Dresses the rigid parts of a model by swapping meshes and materials on their renderers. SetSkin
 * matches the elements of a look to parts by skin type, and CopyTo passes on what the renderers
 * show now, not the look last set. The two CopyTo forms share one template, as both kinds of
 * controller have parts with a skin type and a renderer.
 */
#include "framework/skins/looks/CharacterMeshRendererSkinController.h"

#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/skins/looks/CharacterSkinController.h"

namespace throng {

namespace {

// Copies the enabled state too, so a part hidden on the source is hidden on the target.
void CopyLook(const MeshRenderer& source, MeshRenderer& target) {
    target.SetMesh(source.GetMesh());
    target.SetSharedMaterials(source.SharedMaterials());
    target.SetEnabled(source.IsEnabled());
}

template <class Container>
void CopyParts(const std::vector<MeshRendererSkinContainerInfo>& sources, const std::vector<Container>& targets) {
    // Models with different numbers of parts are left untouched.
    if (sources.size() != targets.size())
        return;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Container& target = targets[i];
        // Parts in the same order match by index at once. Otherwise all sources are searched: with
        // types A, B copied to B, A, each target finds its match at the other index.
        if (sources[i].SkinType == target.SkinType) {
            CopyLook(*sources[i].Renderer, *target.Renderer);
            continue;
        }
        for (const MeshRendererSkinContainerInfo& source : sources) {
            // The search goes on after a match, so the last source of that type decides; a target
            // with no match keeps its look.
            if (source.SkinType == target.SkinType)
                CopyLook(*source.Renderer, *target.Renderer);
        }
    }
}

}  // namespace

void MeshRendererSkinInfo::Describe(Fields& fields) {
    fields("mesh", Mesh);
    fields("materials", Materials);
}

bool MeshRendererSkinInfo::TrySet(const MeshRendererSkinInfo& skinInfo) {
    // Worked out before the gaps are filled, since afterwards they would no longer show. It tells
    // that something was lacking, even if the other look had nothing to give.
    const bool isApplied = Materials.empty() || !Mesh;
    if (Materials.empty())
        Materials = skinInfo.Materials;
    if (!Mesh)
        Mesh = skinInfo.Mesh;
    return isApplied;
}

void MeshRendererVisualInfo::Describe(Fields& fields) {
    fields("meshRenderer", MeshRenderer);
}

void MeshRendererVisualInfo::Apply(const MeshRendererSkinInfo& skinInfo) const {
    MeshRenderer->SetMesh(skinInfo.Mesh);
    MeshRenderer->SetSharedMaterials(skinInfo.Materials);
}

void MeshRendererSkinContainerInfo::Describe(Fields& fields) {
    fields("skinType", SkinType);
    fields("renderer", Renderer);
}

void CharacterMeshRendererSkinController::Describe(Fields& fields) {
    CharacterSkinControllerBase::Describe(fields);
    fields("skinContainers", _skinContainers);
}

void CharacterMeshRendererSkinController::SetSkin(Ref<SkinInfo> skinInfo, bool shouldDisableOther) {
    CharacterSkinControllerBase::SetSkin(skinInfo, shouldDisableOther);
    // Remembered even when the look is of another type and changes no renderer here.
    _currentSkinInfo = skinInfo;
    const auto look = skinInfo.As<RendererSkinInfo>();
    if (!look)
        return;
    // A part for which the look has no element is hidden only on request; otherwise it keeps what
    // it shows, so looks can be layered.
    for (const MeshRendererSkinContainerInfo& part : _skinContainers) {
        if (const RendererSkinElement* element = look->ElementFor(part.SkinType))
            element->ApplyTo(*part.Renderer);
        else if (shouldDisableOther)
            part.Renderer->SetEnabled(false);
    }
}

// Both controllers can be const because the change is made to the renderers that the parts refer
// to.
void CharacterMeshRendererSkinController::CopyTo(const CharacterMeshRendererSkinController& other) const {
    CopyParts(_skinContainers, other.SkinContainers());
}

void CharacterMeshRendererSkinController::CopyTo(const CharacterSkinController& other) const {
    CopyParts(_skinContainers, other.SkinContainers());
}

}  // namespace throng
