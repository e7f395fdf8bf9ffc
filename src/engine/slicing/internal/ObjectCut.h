#pragma once

#include "engine/slicing/internal/ObjectHalf.h"

namespace throng {

/// One cut through an object: worked out when it is made, and carried out by Apply.
class ObjectCut {
public:
    explicit ObjectCut(const SliceRequest& request);

    /// Changes nothing unless the plane passes through a mesh.
    SliceResult Apply(Ref<Material> capMaterial);

private:
    Ref<SceneObject> _target;
    std::vector<Ref<MeshRenderer>> _renderers;
    ObjectHalf _positive;
    ObjectHalf _negative;
};

}  // namespace throng
