#pragma once

#include "app/Application.h"
#include "engine/base/Math.h"

#include <optional>

namespace CLI {
class App;
}

namespace throng {

/// The command-line options that the game and the playtest share.
struct LaunchOptions {
    std::string Scene{FirstScene};
    std::optional<Vector2Int> Size;
    std::filesystem::path SaveFolder;  ///< Empty leaves the choice to the program.
    bool IsDebug = false;

    /// Adds these options and --version to the parser, which then writes into this object.
    void AddTo(CLI::App& parser);
    /// Where the scene saves when no folder is given. Samples hand out coins, so each gets a folder of its own.
    std::filesystem::path SceneSaveFolder(const std::filesystem::path& playerFolder) const;
};

}  // namespace throng
