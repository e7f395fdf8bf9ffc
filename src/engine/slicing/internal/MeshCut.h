#pragma once

#include "engine/slicing/SliceResult.h"
#include "engine/slicing/internal/MeshPose.h"

namespace throng {

/// What is left of one detail level on one side of a plane.
struct MeshHalf {
    MeshData Data;  ///< The original's sub-meshes, and then one with the caps.
    std::vector<CutEdge> Edges;
};

/// Keeps what lies, in the given pose, on the side that the plane's normal points to, and caps each closed outline.
/// The result is still in the mesh's own space.
MeshHalf CutMesh(const MeshData& mesh, const MeshPose& pose, const Plane& plane);

}  // namespace throng
