#include "bake/model/ModelBaker.h"

#include "bake/model/GlbWriter.h"

namespace throng {

std::string BakeModel(const DataNode& recipe) {
    return model::WriteGlb(model::BuildModel(recipe));
}

}  // namespace throng
