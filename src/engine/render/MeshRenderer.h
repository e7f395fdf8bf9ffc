#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace throng {

/// Shows a mesh at its object's pose.
class MeshRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void AfterFieldsSet() override;

    Ref<Mesh> GetMesh() const { return _mesh; }
    /// A mesh that was made with make_shared is kept alive from here on.
    void SetMesh(Ref<Mesh> mesh);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    Ref<Mesh> _mesh;
    std::shared_ptr<Mesh> _keptMesh;
};

}  // namespace throng
