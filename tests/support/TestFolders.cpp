/*
 * Gives the asset folders as paths fixed at compile time by macros.
 */
#include "support/TestFolders.h"

namespace throng {

std::filesystem::path ShippedAssetsFolder() {
    return THRONG_ASSETS_DIR;
}

std::filesystem::path BakedAssetsFolder() {
    return THRONG_BAKED_DIR;
}

std::filesystem::path DefaultFontFolder() {
    return THRONG_DEFAULT_FONT_DIR;
}

}  // namespace throng
