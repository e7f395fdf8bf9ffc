/*
 * Turns a part into the copies to be built, each with a matrix and a look. The look is inherited
 * from the group once; the loop then varies tint and matrix, and puts a mirrored twin right after
 * its source.
 */
#include "bake/model/PartCopy.h"

namespace throng::model {

namespace {

Style Inherit(const Part& part, Style style, const Rig& rig) {
    style.Tint = part.Tint.value_or(style.Tint);
    style.Cut = {part.Sides.value_or(style.Cut.Sides), part.Steps.value_or(style.Cut.Steps)};
    if (!part.Bone.IsNull()) {
        const int joint = rig.Find(part.Bone);
        // Inside a mirrored group, a part that names LeftArm hangs on RightArm.
        style.Joint = style.IsMirrored ? rig.Opposite(joint) : joint;
    }
    return style;
}

PartCopy Mirrored(PartCopy copy, MirrorAxis axis, const Rig& rig) {
    Placement flip;
    flip.Scale[static_cast<int>(axis)] = -1;
    // Multiplied on the left, so the placed copy is reflected in the group's space and not in its
    // own.
    copy.Matrix = flip.Matrix() * copy.Matrix;
    if (axis == MirrorAxis::X) {
        copy.Look.IsMirrored = !copy.Look.IsMirrored;
        if (copy.Look.Joint)
            copy.Look.Joint = rig.Opposite(*copy.Look.Joint);
    }
    return copy;
}

}  // namespace

std::vector<PartCopy> CopiesOf(const Part& part, const Style& group, const Rig& rig) {
    std::vector<PartCopy> copies;
    PartCopy copy{part.Place.Matrix(), Inherit(part, group, rig)};
    for (int i = 0; i < part.Repeat.Count; ++i) {
        if (!part.Colors.empty())
            copy.Look.Tint = part.Colors[i % part.Colors.size()];
        copies.push_back(copy);
        if (part.Mirror)
            copies.push_back(Mirrored(copy, *part.Mirror, rig));
        // Steps add up in the group's space: the third copy gets Step * Step * Place.
        copy.Matrix = part.Repeat.Step.Matrix() * copy.Matrix;
    }
    return copies;
}

}  // namespace throng::model
