#pragma once

#include "engine/data/DataNode.h"

#include <string>

namespace throng {

/// Turns a .model recipe into the bytes of a binary glTF file. Throws DataError.
std::string BakeModel(const DataNode& recipe);

}  // namespace throng
