/*
 * Gives a mesh its object's pose, for the bounds and for drawing alike. With no mesh it submits
 * nothing.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace throng {

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", _mesh);
}

void MeshRenderer::AfterFieldsSet() {
    Renderer::AfterFieldsSet();
    // Reading data fills in only _mesh; setting it again also takes the shared ownership.
    SetMesh(_mesh);
}

void MeshRenderer::SetMesh(Ref<Mesh> mesh) {
    _mesh = mesh;
    // A mesh that no shared pointer owns has an empty weak pointer, so this becomes null and
    // nothing is kept alive.
    _keptMesh = mesh ? mesh->weak_from_this().lock() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    return (_mesh ? _mesh->LocalBounds() : Bounds()).Transformed(Object().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list) {
    if (_mesh)
        list.AddMesh(*_mesh, SharedMaterials(), Object().LocalToWorld());
}

}  // namespace throng
