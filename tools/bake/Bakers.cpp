#include "bake/Bakers.h"

#include "bake/model/ModelBaker.h"

namespace throng {

std::vector<Baker> AllBakers() {
    return {
        {".model", ".glb", BakeModel},
    };
}

}  // namespace throng
