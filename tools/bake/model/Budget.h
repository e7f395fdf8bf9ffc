#pragma once

#include <cstddef>
#include <string_view>

namespace throng::model {

struct Model;

/// No model holds more triangles than this over all its meshes and levels. The largest that we ship, the figure with
/// its costumes, has about 15,000; past this a mistake such as thousands of sides would take the bake's memory.
inline constexpr std::size_t MostTrianglesInAModel = 50'000;
/// A single shape with more than this could not fit in any model.
inline constexpr std::size_t MostVerticesInAShape = 2 * MostTrianglesInAModel;

/// What every member of a crowd wears is drawn hundreds of times in a frame: most of them at the coarsest level, and
/// the few nearest the camera at the finest.
inline constexpr std::size_t MostWornTrianglesFinest = 1000;
inline constexpr std::size_t MostWornTrianglesCoarsest = 150;

/// Whether a model of this name is worn by every member of the crowd: "Models/Hats/Cap" is.
bool IsWornByTheCrowd(std::string_view name);

/// Throws, naming the mesh and what to do, if a model of what the crowd wears is over its budget.
void CheckWornBudget(const Model& model, std::string_view name);

}  // namespace throng::model
