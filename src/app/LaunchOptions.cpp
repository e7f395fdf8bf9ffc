/*
 * Ties the command-line options that the programs share to the fields of one object, and derives a
 * save folder from the scene's name. The parser writes through references to that object, so it
 * must stay alive and in place until the parse is done.
 */
#include "app/LaunchOptions.h"

#include "engine/base/Text.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace throng {

namespace {

constexpr std::string_view GameScenesFolder = "Scenes/";

Vector2Int ParseSize(const std::string& text) {
    constexpr int shortest = 64;
    constexpr int longest = 8192;
    const std::vector<std::string_view> sides = Split(text, 'x');
    const auto side = [&](std::size_t index) {
        // "540x960" gives two sides and so {540, 960}. "540" or "1x2x3" has the wrong number of
        // parts, which is refused just like a side that is no integer or out of range.
        const std::optional<std::int64_t> length = sides.size() == 2 ? ParseInteger(sides[index]) : std::nullopt;
        if (!length || *length < shortest || *length > longest)
            throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", shortest, longest));
        return static_cast<int>(*length);
    };
    return {side(0), side(1)};
}

}  // namespace

void LaunchOptions::AddTo(CLI::App& parser) {
    parser.failure_message(CLI::FailureMessage::help);
    parser.set_version_flag("--version", "Throng " THRONG_VERSION);
    parser.add_option("--scene", Scene, "The scene to start in")->type_name("NAME")->capture_default_str();
    const auto setSize = [this](const std::string& text) { Size = ParseSize(text); };
    parser.add_option_function<std::string>("--size", setSize, "The size of the picture, such as 540x960")
        ->type_name("WxH");
    parser.add_option("--save-dir", SaveFolder, "The folder of the saved game")->type_name("DIR");
    parser.add_flag("--debug", IsDebug, "Offer the developers' menu");
}

std::filesystem::path LaunchOptions::SceneSaveFolder(const std::filesystem::path& playerFolder) const {
    if (Scene.starts_with(GameScenesFolder))
        return playerFolder;
    std::string name = "scene-" + Scene;
    // A slash would nest folders, so the scene "Samples/Coins" gets the single folder
    // "scene-Samples-Coins".
    std::ranges::replace(name, '/', '-');
    return playerFolder / name;
}

}  // namespace throng
