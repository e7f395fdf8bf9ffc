#pragma once

#include "engine/render/CameraView.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLayout.h"

#include <span>

namespace throng {

/// Takes what a renderer wants drawn in the current view. Whatever shares a mesh and a material style becomes one
/// instanced draw. Blended things are sorted by their renderers, and keep the order in which one renderer adds them.
class DrawList {
public:
    virtual const CameraView& View() const = 0;

    /// A sub-mesh with no material takes the last one. `skin` takes the mesh's points to the world, bone by bone.
    virtual void AddMesh(const Mesh& mesh, std::span<const Ref<Material>> materials, const Matrix4& localToWorld,
                         std::span<const Matrix4> skin = {}) = 0;
    /// The tint multiplies the material's colour. This is the call for a mesh particle.
    virtual void AddMesh(const Mesh& mesh, const Material& material, const Matrix4& localToWorld, Color tint) = 0;
    /// `right` and `up` are the quad's whole sides, and both faces show. `uv` is the part of the texture that it shows.
    virtual void AddQuad(const Material& material, Vector3 center, Vector3 right, Vector3 up, Color tint,
                         const Rect& uv = {{0, 0}, {1, 1}}) = 0;
    virtual void AddText(const TextLayout& layout, const TextPaint& paint, const Matrix4& localToWorld,
                         bool isAlwaysOnTop) = 0;
    /// Lets what this renderer adds from now on be sorted only roughly by depth, which saves draws where many effects
    /// are mixed.
    virtual void SortRoughly() = 0;

protected:
    ~DrawList() = default;
};

}  // namespace throng
