#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace throng {

class Collider;
class MeshRenderer;
class SceneObject;

/// What is to be cut.
struct SliceRequest {
    Ref<SceneObject> Target;
    Plane CuttingPlane;  ///< In the world.
    /// Each of these that belongs to a ragdoll's bone is trimmed to its half, or switched off there.
    std::vector<Ref<Collider>> Colliders;
};

/// One closed outline of a cut, in the mesh's own space. The normals point out of the cut face.
struct CutEdge {
    std::vector<MeshVertex> Vertices;
};

/// One half of a mesh that was cut.
struct SlicedSide {
    Ref<MeshRenderer> HalfRenderer;
    std::vector<CutEdge> Edges;
};

/// Both halves of a mesh that was cut.
struct SlicedMesh {
    SlicedSide Positive;
    SlicedSide Negative;
};

/// The outcome of a cut. Unless something was cut, the rest is empty.
struct SliceResult {
    bool IsSliced = false;
    Ref<SceneObject> Positive;  ///< The target itself, on the side that the plane's normal points to.
    Ref<SceneObject> Negative;  ///< A clone of it, under the same parent.
    std::vector<SlicedMesh> Meshes;
};

}  // namespace throng
