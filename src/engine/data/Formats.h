#pragma once

#include "engine/data/DataNode.h"

#include <cstdint>
#include <filesystem>

namespace throng {

inline constexpr int MaxDataDepth = 100;
/// The largest data file that is read, about a hundred times the largest that we ship: one of this size costs the check
/// a second and about a hundred megabytes, and one much larger is a mistake. It may grow once reading a file takes less
/// memory than a hundred times its size.
inline constexpr std::uintmax_t MaxDataFileBytes = 1'000'000;

// The readers throw DataError for bad syntax, a repeated YAML key, or nesting deeper than any real file has.

/// `fileName` is what errors call the text.
DataNode ParseYaml(std::string_view text, const std::string& fileName);
DataNode ReadYamlFile(const std::filesystem::path& path);

DataNode ParseJson(std::string_view text);
/// On one line, with maps in their own order. A real number always shows a point; a non-finite one is null.
std::string ToJson(const DataNode& node);

}  // namespace throng
