#pragma once

#include "engine/data/DataNode.h"

#include <string>
#include <string_view>

namespace throng {

/// Turns a .model recipe into the bytes of a binary glTF file. Throws DataError for a mistake in the recipe, and
/// runtime_error for a model over its budget of triangles (docs/models.md).
std::string BakeModel(const DataNode& recipe, std::string_view name);

}  // namespace throng
