#pragma once

#include "bake/model/Rig.h"
#include "bake/model/Shapes.h"

namespace throng::model {

/// What a group hands down to its parts.
struct Style {
    Color Tint;
    Tessellation Cut;
    std::optional<int> Joint;
    bool IsMirrored = false;  ///< Left and right bones have changed places.
};

/// One of the copies that repeating and mirroring make of a part.
struct PartCopy {
    Matrix4 Matrix;
    Style Look;
};

std::vector<PartCopy> CopiesOf(const Part& part, const Style& group, const Rig& rig);

}  // namespace throng::model
