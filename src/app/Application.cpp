#include "app/Application.h"

#include "engine/EngineTypes.h"
#include "engine/render/Font.h"
#include "engine/scene/SceneManager.h"
#include "framework/FrameworkTypes.h"
#include "game/GameTypes.h"
#include "sdk/SdkTypes.h"

#include <fmt/format.h>

#include <stdexcept>

namespace throng {

namespace fs = std::filesystem;

namespace {

void RegisterAllTypes(TypeRegistry& types) {
    RegisterEngineTypes(types);
    RegisterFrameworkTypes(types);
    RegisterGameTypes(types);
    RegisterSdkTypes(types);
}

}  // namespace

std::vector<fs::path> ShippedAssetRoots() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    for (const fs::path& folder : {programFolder, programFolder.parent_path()}) {
        // In a build folder "assets" is a link, and errors should name the files that people edit.
        if (fs::is_directory(folder / "assets") && fs::is_directory(folder / "baked"))
            return {fs::canonical(folder / "assets"), folder / "baked"};
    }
    throw std::runtime_error(fmt::format("the folders 'assets' and 'baked' are not in {}", programFolder.string()));
}

std::unique_ptr<Engine> MakeGameEngine(std::shared_ptr<Device> device, std::uint64_t seed,
                                       std::vector<fs::path> extraAssets) {
    EngineOptions options{std::move(extraAssets), std::move(device), RegisterAllTypes, seed,
                          /*EndsOnDamagedFiles=*/true};
    for (fs::path& root : ShippedAssetRoots())
        options.AssetRoots.push_back(std::move(root));
    return std::make_unique<Engine>(std::move(options));
}

void StartScene(const std::string& name) {
    // Every screen writes with it, so a game without it would show nothing but a dead window.
    DefaultFont();
    if (!Scenes().Load(name)) {
        Engine::Current().ThrowIfDamaged();
        throw std::runtime_error(fmt::format("cannot start the scene '{}'", name));
    }
}

}  // namespace throng
