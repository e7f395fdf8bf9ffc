#pragma once

#include "engine/scene/Engine.h"

#include <filesystem>
#include <string>
#include <vector>

namespace throng {

inline constexpr std::string_view FirstScene = "Scenes/Loading";

/// The folders of the shipped assets, authored and baked, which lie beside the program or in the folder above it.
/// Throws when they are not there.
std::vector<std::filesystem::path> ShippedAssetRoots();

/// An engine that knows every type of the engine, the framework and the game, with no scene loaded yet, which ends on
/// a damaged file. Assets in `extraAssets` hide shipped ones of the same name.
std::unique_ptr<Engine> MakeGameEngine(std::shared_ptr<Device> device, std::uint64_t seed,
                                       std::vector<std::filesystem::path> extraAssets = {});

/// Throws when the default font or the scene is missing or faulty, after the reason has been logged: DamagedFileError
/// when a file that the scene needs is damaged.
void StartScene(const std::string& name);

}  // namespace throng
