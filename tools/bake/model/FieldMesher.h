#pragma once

#include "bake/model/DistanceField.h"

namespace throng::model {

/// A dense, closed surface of the field, fine enough to be simplified to about the given number of triangles.
Surface MeshField(const DistanceField& field, int triangles);

/// Cuts a dense surface of the field down to at most the given number of triangles, keeping its volume.
Surface Simplify(const Surface& dense, int triangles, const DistanceField& field, const Rig& rig);

}  // namespace throng::model
