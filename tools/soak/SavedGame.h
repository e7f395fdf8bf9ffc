#pragma once

#include "playtest/Session.h"

#include <array>
#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

namespace throng {

/// What a player would hate to lose, with one figure from each way of saving.
struct Progress {
    static constexpr std::array<std::string_view, 6> Names{"coins",       "keys",         "levels won",
                                                           "owned skins", "sound switch", "vibration switch"};

    std::array<double, Names.size()> Figures{};

    /// Of the running game, which must have reached its first menu.
    static Progress Now();
    /// Starts the game on a copy of the folder, and throws if it complains of anything.
    static Progress LoadedFrom(const std::filesystem::path& saveFolder);
};

SessionOptions SessionOver(const std::filesystem::path& saveFolder, std::uint64_t seed);
void BootToMenu(Session& session);

/// Sorted, and without logs and leftovers.
std::vector<std::filesystem::path> SaveFilesIn(const std::filesystem::path& saveFolder);

/// The bytes of each save file, by name: the whole state that a save pass leaves.
using SavedState = std::map<std::string, std::string>;
SavedState SavedStateIn(const std::filesystem::path& saveFolder);
/// What the pass being written leaves once it stands: its new versions in place of the files.
SavedState SavedStateAfterPass(const std::filesystem::path& saveFolder);
/// Completes or throws away a pass that a kill cut short, as the game does when it starts.
void RecoverSaves(const std::filesystem::path& saveFolder);
bool IsWholeSaveFile(const std::filesystem::path& file);
/// Finite, and not below 0.
void ExpectSoundBalances();

}  // namespace throng
