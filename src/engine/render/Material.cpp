/*
 * Ties the names in a material's data to its colours and to the members of its style, and keeps
 * the fallback material in the engine's state.
 */
#include "engine/render/Material.h"

#include "engine/scene/Engine.h"

namespace throng {

namespace {

struct BuiltInMaterials {
    Material Default;
};

}  // namespace

void Material::Describe(Fields& fields) {
    fields("color", _color);
    fields("shade", _shade);
    fields("shading", Style.Lighting);
    fields("blend", Style.Blend);
    fields("texture", Style.Picture);
    fields("tiling", Style.Tiling);
    fields("offset", Style.Offset);
    fields("scroll", Style.Scroll);
    fields("highlight", Style.Highlight);
    fields("rim", Style.Rim);
    fields("footShade", Style.FootShade);
    fields("footHeight", Style.FootHeight);
    fields("emission", Style.Emission);
    fields("softDisc", Style.IsSoftDisc);
    fields("doubleSided", Style.IsDoubleSided);
    fields("fog", Style.HasFog);
    fields("alwaysOnTop", Style.IsAlwaysOnTop);
    // Foot shade fades out over this height, so zero or less would leave it nothing to fade over.
    fields.Require(Style.FootHeight > 0, "footHeight must be above 0", "footHeight");
}

// The reference is writable, and a change through it reaches whatever falls back to this material.
// Renderer::OwnMaterial copies it for that reason.
Material& DefaultMaterial() {
    return EngineState<BuiltInMaterials>().Default;
}

}  // namespace throng
