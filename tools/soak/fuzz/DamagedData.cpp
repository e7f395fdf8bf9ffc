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

constexpr DamageKind Kinds[] = {
    DamageKind::CutShort,   DamageKind::Garbled,    DamageKind::DeeplyNested, DamageKind::WrongType,
    DamageKind::WrongType,  DamageKind::WildNumber, DamageKind::WildNumber,   DamageKind::WildNumber,
    DamageKind::WildNumber, DamageKind::WildNumber,
};
/// Most refused files are put right again, or few trials would get past the splash.
constexpr float KeepRefusedChance = 0.1f;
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

/// A refusal must name a file.
bool IsAccepted(Trial& trial, const std::string& name, const fs::path& overlay) {
    const Complaints complaints;
    const auto engine = MakeBareEngine(trial, {overlay});
    if (const auto texture = Assets().Load<Asset>(name).As<Texture>())
        texture->Rasterize();
    for (const std::string& error : complaints.Errors()) {
        const auto isNamed = [&](const fs::path& root) { return Contains(error, root.string()); };
        Expect(isNamed(overlay) || std::ranges::any_of(ShippedAssetRoots(), isNamed), "no file is named in: {}", error);
    }
    return complaints.Errors().empty();
}

void DamageAssetFile(Trial& trial, const AssetFile& file, const fs::path& overlay) {
    const std::string fileName = file.Name + file.Source.extension().string();
    std::string bytes = ReadFile(file.Source).value();
    Damage(trial, trial.Pick(Kinds), fileName, bytes);
    WriteFile(overlay / fileName, bytes);
    if (IsAccepted(trial, file.Name, overlay)) {
        trial.Count("files that still loaded");
        return;
    }
    trial.Count("files refused with an error");
    if (!trial.Chance(KeepRefusedChance)) {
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

/// The game may complain, refuse to start or be unwinnable, as long as its frames keep coming.
void PlayFor(Trial& trial, const SessionOptions& options, const std::string& level, float seconds) {
    const Complaints complaints;
    RunGuarded("Playing", [&] {
        Session session(options);
        Playthrough playthrough(session, {.Kind = PlayerKind::Random, .FirstLevel = level});
        for (float played = 0; played < seconds && !playthrough.IsOver(); played += Session::FrameSeconds)
            playthrough.Step();
        session.Quit();
    });
    trial.Count(complaints.Errors().empty() ? "games that logged no error" : "games that logged an error");
}

}  // namespace

void PlayOnDamagedData(Trial& trial, int files, float seconds) {
    const fs::path overlay = trial.PathOf("assets");
    const std::vector<AssetFile> gameFiles = GameFiles(trial);
    for (int i = 0; i < files; ++i)
        DamageAssetFile(trial, trial.Pick(gameFiles), overlay);

    SessionOptions options = SessionOver(trial.PathOf("saves"), trial.Seed());
    options.ExtraAssets = {overlay};
    if (trial.Chance(DrawChance))
        options.ShotFolder = trial.PathOf("shots");
    const std::string level = ChooseLevel(trial, gameFiles, overlay);
    trial.Note("playing " + level);
    PlayFor(trial, options, level, seconds);
}

}  // namespace throng
