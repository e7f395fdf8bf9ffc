/*
 * Passes the first argument as the map's file and the others as asset folders to `WriteGuidMap`; a
 * missing argument or an exception gives a failing exit code.
 */
#include "engine/base/Log.h"
#include "engine/scene/AssetGuids.h"

#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        throng::Log::Error("usage: throng-guids MAP-FILE ASSET-FOLDER...");
        return EXIT_FAILURE;
    }
    try {
        throng::WriteGuidMap(std::vector<std::filesystem::path>(argv + 2, argv + argc), argv[1]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        throng::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
