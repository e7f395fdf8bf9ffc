#pragma once

#include "bake/model/Model.h"

namespace throng::model {

/// The bytes of a binary glTF file, mirrored into that format's right-handed space.
std::string WriteGlb(const Model& model);

}  // namespace throng::model
