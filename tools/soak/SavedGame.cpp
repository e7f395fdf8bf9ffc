/*
 * Reads what a save folder holds in two ways: as the raw bytes of its files, and as the figures
 * that the game shows after starting on it. The figures come from the game's global handlers, so a
 * session must have been booted before they are read. The byte states are maps by file name, so
 * two of them can be compared whole with ==.
 */
#include "soak/SavedGame.h"

#include "engine/data/Formats.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/economy/currencies/Currencies.h"
#include "framework/levels/statistics/StatisticsManager.h"
#include "game/level/LevelBase.h"
#include "game/level/OwedResultReward.h"
#include "game/skins/SkinKinds.h"
#include "playtest/player/Playthrough.h"
#include "soak/Complaints.h"
#include "soak/Trial.h"

namespace throng {

namespace fs = std::filesystem;

namespace {

template <class... Handlers>
double OwnedSkins() {
    return (... + static_cast<double>(Handlers::Instance().AvailableSkins().size() -
                                      Handlers::Instance().NotPurchasedSkins().size()));
}

}  // namespace

// The order must match Names, as callers pick figures by index. The two switches become 0 or 1.
Progress Progress::Now() {
    return {{
        // What a result owes is the player's as soon as the level is decided.
        MainMoneyHandler::Instance().Balance() + OwedResultReward::OwedCoins(),
        KeysCurrencyHandler::Instance().Balance(),
        static_cast<double>(StatisticsManager::Instance().FullCompletedLevelsCount()),
        OwnedSkins<DefaultSkinResourceHandler, ColorSkinResourceHandler, HatsSkinResourceHandler,
                   CloaksSkinResourceHandler, GlovesSkinResourceHandler, FatalitySkinResourceHandler>(),
        static_cast<double>(SfxAudioSystem::Instance()->IsAudioEnabled()),
        static_cast<double>(CurrentDevice().GetHaptics().IsEnabled()),
    }};
}

Progress Progress::LoadedFrom(const fs::path& saveFolder) {
    // The game runs on a copy, so that its own saving leaves the caller's folder as it was. A
    // missing folder is treated as an empty one.
    const TemporaryFolder copy;
    if (fs::exists(saveFolder))
        fs::copy(saveFolder, copy.Path());
    for (const fs::path& file : SaveFilesIn(copy.Path()))
        Expect(IsWholeSaveFile(file), "{} does not parse", file.filename().string());

    // Has to exist before the session, or messages logged while the game starts would be missed.
    const Complaints complaints;
    Session session(SessionOver(copy.Path(), 1));
    BootToMenu(session);
    complaints.ExpectNoErrors();
    return Now();
}

SessionOptions SessionOver(const fs::path& saveFolder, std::uint64_t seed) {
    SessionOptions options;
    options.Launch.SaveFolder = saveFolder;
    options.Seed = seed;
    return options;
}

void BootToMenu(Session& session) {
    for (Playthrough playthrough(session, {}); !LevelBase::Current();)
        playthrough.Step();
}

std::vector<fs::path> SaveFilesIn(const fs::path& saveFolder) {
    std::vector<fs::path> files;
    for (const fs::path& file : fs::directory_iterator(saveFolder)) {
        if (file.extension() == fs::path(SaveFiles::DefaultFile).extension())
            files.push_back(file);
    }
    // A directory iterator promises no order.
    std::ranges::sort(files);
    return files;
}

SavedState SavedStateIn(const fs::path& saveFolder) {
    SavedState state;
    if (!fs::exists(saveFolder))
        return state;
    for (const fs::path& file : SaveFilesIn(saveFolder))
        state[file.filename()] = ReadFile(file).value_or("");
    return state;
}

SavedState SavedStateAfterPass(const fs::path& saveFolder) {
    SavedState state = SavedStateIn(saveFolder);
    if (!fs::exists(saveFolder))
        return state;
    // A draft is named after its file with ".tmp" added, and its bytes replace those of the file
    // it will supersede.
    for (auto& [name, bytes] : state) {
        if (const std::optional<std::string> draft = ReadFile(saveFolder / (name + ".tmp")))
            bytes = *draft;
    }
    // Drafts of files that do not exist yet were not met above. Taking the stem drops ".tmp", and
    // the extension beneath it must be that of a save file. For names already in the state,
    // try_emplace changes nothing.
    for (const fs::path& file : fs::directory_iterator(saveFolder)) {
        if (file.extension() == ".tmp" && file.stem().extension() == fs::path(SaveFiles::DefaultFile).extension())
            state.try_emplace(file.stem(), ReadFile(file).value_or(""));
    }
    return state;
}

void RecoverSaves(const fs::path& saveFolder) {
    // The lookup is made for its side effect on the folder, and what it finds is ignored.
    SaveFiles(saveFolder).Find(SaveFiles::DefaultFile, "");
}

bool IsWholeSaveFile(const fs::path& file) {
    try {
        return ParseJson(ReadFile(file).value_or("")).IsMap();
    } catch (const DataError&) {
        return false;
    }
}

void ExpectSoundBalances() {
    // NaN fails the first comparison, and infinity the second test.
    for (const float balance : {MainMoneyHandler::Instance().Balance(), KeysCurrencyHandler::Instance().Balance()})
        Expect(balance >= 0 && std::isfinite(balance), "a balance is {}", balance);
}

}  // namespace throng
