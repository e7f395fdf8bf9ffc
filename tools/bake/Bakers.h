#pragma once

#include "bake/Bakery.h"

#include <vector>

namespace throng {

/// Every kind of recipe that the build bakes.
std::vector<Baker> AllBakers();

}  // namespace throng
