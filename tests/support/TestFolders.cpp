#include "support/TestFolders.h"

namespace throng {

std::filesystem::path ShippedAssetsFolder() {
    return THRONG_ASSETS_DIR;
}

std::filesystem::path BakedAssetsFolder() {
    return THRONG_BAKED_DIR;
}

}  // namespace throng
