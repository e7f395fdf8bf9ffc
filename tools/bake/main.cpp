/*
 * Runs all bakers over one folder, prints errors to stderr and a summary only if something
 * changed, and fails if any recipe did, so that a build stops.
 */
#include "bake/Bakers.h"

#include <fmt/format.h>

#include <cstdlib>

int main(int argc, char** argv) try {
    namespace fs = std::filesystem;

    if (argc != 3) {
        fmt::print(stderr, "Usage: throng-bake RECIPE-FOLDER OUTPUT-FOLDER\n"
                           "Bakes the model and sound recipes that changed since the last run.\n");
        return EXIT_FAILURE;
    }
    if (!fs::is_directory(argv[1]))
        throw std::runtime_error(fmt::format("{} is not a folder", argv[1]));

    // On Linux /proc/self/exe leads to the running program, so rebuilding it makes each older
    // output stale.
    const throng::BakeReport report = throng::BakeFolder(
        throng::AllBakers(),
        {.Recipes = argv[1], .Output = argv[2], .BakersChanged = fs::last_write_time("/proc/self/exe")});
    for (const std::string& error : report.Errors)
        fmt::print(stderr, "{}\n", error);
    if (report.Baked + report.Removed > 0)
        fmt::print("-- Baked {} files, removed {}\n", report.Baked, report.Removed);
    return report.Errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "throng-bake: {}\n", error.what());
    return EXIT_FAILURE;
}
