#pragma once

#include "engine/data/DataNode.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace throng {

/// Turns one kind of recipe into one kind of file.
struct Baker {
    std::string_view RecipeExtension;
    std::string_view OutputExtension;
    /// Gives the file's bytes, or throws. `name` is the asset's, such as "Models/Hats/Cap". Runs on several threads at
    /// once.
    std::string (*Bake)(const DataNode& recipe, std::string_view name);
};

struct BakeOptions {
    std::filesystem::path Recipes;
    std::filesystem::path Output;
    /// Files baked before this time are baked again: it is when the bakers last changed.
    std::filesystem::file_time_type BakersChanged = std::filesystem::file_time_type::min();
};

struct BakeReport {
    int Baked = 0;
    int Removed = 0;
    std::vector<std::string> Errors;
};

/// Brings the output folder up to date with the recipes, keeping their relative names. A baked file whose recipe is
/// gone or broken, or shares its name with another file, is deleted.
BakeReport BakeFolder(std::span<const Baker> bakers, const BakeOptions& options);

}  // namespace throng
