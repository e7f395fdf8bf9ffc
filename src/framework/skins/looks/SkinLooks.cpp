/*
 * Describes the fields of both kinds of look, and lets an element of a renderer look find its part
 * and write itself onto it.
 */
#include "framework/skins/looks/SkinLooks.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

namespace throng {

void RendererSkinElement::Describe(Fields& fields) {
    fields("type", Type);
    fields("mesh", Mesh);
    fields("materials", Materials);
    fields("skinnedMeshRenderer", SkinnedMeshRenderer);
    fields("shouldDisableRenderer", ShouldDisableRenderer);
}

void RendererSkinElement::ApplyTo(MeshRenderer& part) const {
    // Written on every call, so a renderer that an earlier look disabled comes back on with the
    // next element that does not disable it.
    part.SetEnabled(!ShouldDisableRenderer);
    if (Mesh)
        part.SetMesh(Mesh);
    if (!Materials.empty())
        part.SetSharedMaterials(Materials);
}

void RendererSkinInfo::Describe(Fields& fields) {
    fields("skinElements", SkinElements);
}

const RendererSkinElement* RendererSkinInfo::ElementFor(SkinType type) const {
    // With two elements for one type, the second is never reached.
    const auto found = std::ranges::find(SkinElements, type, &RendererSkinElement::Type);
    return found == SkinElements.end() ? nullptr : &*found;
}

void ObjectSkinElement::Describe(Fields& fields) {
    fields("type", Type);
    fields("template", Template);
}

void ObjectSkinInfo::Describe(Fields& fields) {
    fields("skinElements", SkinElements);
}

}  // namespace throng
