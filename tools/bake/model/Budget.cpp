/*
 * Holds hats and cloaks, recognised by the folder in their asset name, to tighter triangle limits
 * than other models.
 */
#include "bake/model/Budget.h"

#include "bake/model/Model.h"

#include <fmt/format.h>

#include <stdexcept>

namespace throng::model {

// The closing slash matters: "Models/HatStand" is not worn.
bool IsWornByTheCrowd(std::string_view name) {
    return name.starts_with("Models/Hats/") || name.starts_with("Models/Cloaks/");
}

void CheckWornBudget(const Model& model, std::string_view name) {
    if (!IsWornByTheCrowd(name))
        return;
    // `most` itself is already too many: 149 triangles pass at the coarsest level, 150 do not.
    const auto check = [](const ModelMesh& mesh, const Surface& level, std::string_view which, std::size_t most,
                          std::string_view fix) {
        if (level.TriangleCount() >= most) {
            throw std::runtime_error(
                fmt::format("the mesh {} has {} triangles at its {} level, and what the whole crowd wears has under {} "
                            "there: {}",
                            mesh.Name, level.TriangleCount(), which, most, fix));
        }
    };
    // With a single level, front and back are the same surface, which must then meet the coarsest
    // limit. Each mesh needs at least one level.
    for (const ModelMesh& mesh : model.Meshes) {
        check(mesh, mesh.Levels.back(), "coarsest", MostWornTrianglesCoarsest,
              "give it fewer sides, or its last detail level a smaller share in levels");
        check(mesh, mesh.Levels.front(), "finest", MostWornTrianglesFinest,
              "give it fewer sides, or its blends fewer triangles");
    }
}

}  // namespace throng::model
