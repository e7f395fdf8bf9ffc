#pragma once

#include "bake/model/ModelRecipe.h"
#include "bake/model/Surface.h"

namespace throng::model {

/// How finely curves are cut.
struct Tessellation {
    int Sides = 16;  ///< Edges around an axis.
    int Steps = 2;   ///< Edges in a rounded corner.
};

/// The white surface of a part that is a single shape, before it is placed, with about the given share of the
/// triangles that the finest tessellation would give.
Surface BuildShape(const Part& part, Tessellation finest, float share);

}  // namespace throng::model
