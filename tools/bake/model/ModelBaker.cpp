/*
 * Builds the model and checks its budget before writing, so an oversized model yields no bytes.
 */
#include "bake/model/ModelBaker.h"

#include "bake/model/Budget.h"
#include "bake/model/GlbWriter.h"

namespace throng {

std::string BakeModel(const DataNode& recipe, std::string_view name) {
    const model::Model built = model::BuildModel(recipe);
    model::CheckWornBudget(built, name);
    return model::WriteGlb(built);
}

}  // namespace throng
