#include "bake/Bakers.h"

namespace throng {

std::vector<Baker> AllBakers() {
    return {};
}

}  // namespace throng
