#include "engine/base/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Guard.h"
#include "playtest/player/Playthrough.h"
#include "soak/Complaints.h"
#include "soak/Runs.h"
#include "soak/SavedGame.h"
#include "soak/Trial.h"
#include "soak/fuzz/Damage.h"

namespace throng {

namespace fs = std::filesystem;

namespace {

constexpr DamageKind Kinds[] = {DamageKind::CutShort, DamageKind::Garbled, DamageKind::DeeplyNested,
                                DamageKind::WrongType, DamageKind::WildNumber};
/// Wild numbers get past loading most often, so some trials try nothing else.
constexpr float OnlyNumbersChance = 0.6f;
/// Refused files are put right, or few trials would get past the splash; but some trials leave their last.
constexpr float KeepRefusedChance = 0.3f;
constexpr float DrawChance = 0.2f;

struct AssetFile {
    std::string Name;
    fs::path Source;
};

std::unique_ptr<Engine> MakeBareEngine(Trial& trial, std::vector<fs::path> extraAssets = {}) {
    return MakeGameEngine(std::make_shared<SimulatedDevice>(trial.PathOf("saves")), 1, std::move(extraAssets));
}

std::vector<AssetFile> GameFiles(Trial& trial) {
    const auto engine = MakeBareEngine(trial);
    std::vector<AssetFile> files;
    for (const std::string& name : Assets().Names()) {
        if (!name.starts_with("Samples/"))
            files.push_back({name, Assets().FileOf(name).value()});
    }
    return files;
}

bool NamesAFile(const std::string& error, const fs::path& overlay) {
    const auto isNamed = [&](const fs::path& root) { return Contains(error, root.string()); };
    return isNamed(overlay) || std::ranges::any_of(ShippedAssetRoots(), isNamed);
}

/// A refusal must name a file.
bool IsAccepted(Trial& trial, const std::string& name, const fs::path& overlay) {
    const Complaints complaints;
    const auto engine = MakeBareEngine(trial, {overlay});
    // A drawing is parsed only when it is first drawn, where a failure is logged against it in the same way.
    if (const auto texture = Assets().Load<Asset>(name).As<Texture>())
        RunGuarded(Assets().FileOf(name)->string(), [&] { texture->Rasterize(); });
    for (const std::string& error : complaints.Errors())
        Expect(NamesAFile(error, overlay), "no file is named in: {}", error);
    return complaints.Errors().empty();
}

void DamageAssetFile(Trial& trial, const AssetFile& file, DamageKind kind, const fs::path& overlay, bool keepsRefused) {
    const std::string fileName = file.Name + file.Source.extension().string();
    std::string bytes = ReadFile(file.Source).value();
    Damage(trial, kind, fileName, bytes);
    WriteFile(overlay / fileName, bytes);
    if (IsAccepted(trial, file.Name, overlay)) {
        trial.Count("files that still loaded");
        return;
    }
    trial.Count("files refused with an error");
    if (!keepsRefused) {
        trial.Note("    refused, and put right");
        fs::remove(overlay / fileName);
    }
}

/// A level of the campaign, whose names end in a number; a damaged one if there is one.
std::string ChooseLevel(Trial& trial, const std::vector<AssetFile>& files, const fs::path& overlay) {
    std::vector<std::string> levels;
    for (const AssetFile& file : files) {
        if (fs::path(file.Name).parent_path() != "Levels" || !std::isdigit(file.Name.back()))
            continue;
        levels.push_back(file.Source.stem());
        if (fs::exists(overlay / "Levels" / file.Source.filename()))
            return levels.back();
    }
    return trial.Pick(levels);
}

/// The game may complain or be unwinnable, as long as its frames keep coming. It must reach its menu, or end on a
/// damaged file that it names, as soon as a player would give up on a start that shows nothing.
void PlayFor(Trial& trial, const SessionOptions& options, const std::string& level, float seconds) {
    constexpr float longestStart = 20;
    const Complaints complaints;
    bool hasReachedMenu = false;
    float played = 0;
    try {
        Session session(options);
        Playthrough playthrough(session, {.Kind = PlayerKind::Random, .FirstLevel = level});
        for (; played < seconds && !playthrough.IsOver(); played += Session::FrameSeconds) {
            playthrough.Step();
            hasReachedMenu = hasReachedMenu || playthrough.HasReachedMenu();
            if (!hasReachedMenu && played > longestStart)
                break;
        }
        session.Quit();
    } catch (const DamagedFileError& damage) {
        Expect(NamesAFile(damage.what(), options.ExtraAssets.front()),
               "the game ended on damage that names no file: {}", damage.what());
        trial.Count("games that ended on a damaged file");
        return;
    } catch (const std::exception& error) {
        Expect(hasReachedMenu, "the start ended with an error that is not a damaged file: {}", error.what());
        Log::Error("Playing: {}", error.what());
    }
    Expect(hasReachedMenu || played < longestStart,
           "the game neither reached its menu nor ended on a damaged file in {} s", longestStart);
    trial.Count(complaints.Errors().empty() ? "games that logged no error" : "games that logged an error");
}

}  // namespace

void PlayOnDamagedData(Trial& trial, int files, float seconds) {
    const fs::path overlay = trial.PathOf("assets");
    const std::vector<AssetFile> gameFiles = GameFiles(trial);
    const bool isOnlyNumbers = trial.Chance(OnlyNumbersChance);
    for (int left = files; left > 0; --left) {
        const DamageKind kind = isOnlyNumbers ? DamageKind::WildNumber : trial.Pick(Kinds);
        const bool keepsRefused = left == 1 && trial.Chance(KeepRefusedChance);
        DamageAssetFile(trial, trial.Pick(gameFiles), kind, overlay, keepsRefused);
    }

    SessionOptions options = SessionOver(trial.PathOf("saves"), trial.Seed());
    options.ExtraAssets = {overlay};
    if (trial.Chance(DrawChance))
        options.ShotFolder = trial.PathOf("shots");
    const std::string level = ChooseLevel(trial, gameFiles, overlay);
    trial.Note("playing " + level);
    PlayFor(trial, options, level, seconds);
}

}  // namespace throng
