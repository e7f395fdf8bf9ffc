/*
 * Plays the game on a save in which files have been damaged or swapped for something else.
 * MakeHealthySave has to fill a folder first; each trial then works on its own copy of it. The
 * trial keeps the names of the files that can no longer be read, plays on, and at the end holds
 * the log to them: each must be mentioned, and no error may be repeated too often.
 */
#include "engine/data/Formats.h"
#include "playtest/player/Playthrough.h"
#include "soak/Complaints.h"
#include "soak/Runs.h"
#include "soak/SavedGame.h"
#include "soak/Trial.h"
#include "soak/fuzz/Damage.h"

#include <sys/stat.h>

#include <array>

namespace throng {

namespace fs = std::filesystem;

namespace {

/// Most damage leaves the syntax whole, or the game would seldom get to see a bad value.
constexpr float BrokenSyntaxChance = 0.15f;
constexpr DamageKind SyntaxDamage[] = {DamageKind::CutShort, DamageKind::Garbled, DamageKind::DeeplyNested};
// Wild numbers fill two of the three places, so they are picked more often than wrong types.
constexpr DamageKind ValueDamage[] = {DamageKind::WildNumber, DamageKind::WildNumber, DamageKind::WrongType};
constexpr int BytesPerDamage = 100;
/// More than this is no clear message, but a flood.
constexpr int MostRepeats = 5;

/// Now and then a file is something else entirely, or very big.
constexpr float OtherThingChance = 0.15f;
constexpr int ManyKeys = 100'000;

// The order must match the names in PutOtherThing, which are indexed by it.
enum class OtherThing { Pipe, Folder, Endless, Huge, ManyKeys };
constexpr OtherThing OtherThings[] = {OtherThing::Pipe, OtherThing::Folder, OtherThing::Endless, OtherThing::Huge,
                                      OtherThing::ManyKeys};

/// Returns whether the file can still be read.
bool PutOtherThing(Trial& trial, const fs::path& file) {
    const OtherThing thing = trial.Pick(OtherThings);
    trial.Count(fmt::format("save files made {}", std::array{"pipes", "folders", "links to an endless device",
                                                             "over 16 MB", "100 000 keys bigger"}[int(thing)]));
    // This case comes before the removal because it needs the old contents. They are kept and only
    // added to, so the file still counts as readable.
    if (thing == OtherThing::ManyKeys) {
        DataNode contents = ParseJson(ReadFile(file).value());
        for (int key = 0; key < ManyKeys; ++key)
            contents.Set(fmt::format("unknown key {}", key), key);
        WriteFile(file, ToJson(contents));
        return true;
    }
    // The name must be free: neither a pipe, a folder nor a link can be made over an existing
    // file.
    fs::remove(file);
    switch (thing) {
    // Opening a pipe to read normally waits for a writer, and there is none here.
    case OtherThing::Pipe: mkfifo(file.c_str(), 0600); break;
    case OtherThing::Folder: fs::create_directories(file / "inside"); break;
    case OtherThing::Endless: fs::create_symlink("/dev/zero", file); break;
    // Well-formed JSON, 9 bytes over the limit with its wrapping, so its size is the only thing
    // wrong with it.
    case OtherThing::Huge: WriteFile(file, "{\"a\": \"" + std::string(SaveFiles::LargestFileBytes, 'x') + "\"}"); break;
    case OtherThing::ManyKeys: break;
    }
    return false;
}

void DamageSaveFile(Trial& trial, const fs::path& file) {
    const std::string name = file.filename();
    std::string bytes = ReadFile(file).value();
    // The upper bound grows with the file: 450 bytes give 3 + 4 = 7. The draw may be 0, which
    // leaves the values as they were.
    for (int left = trial.Dice().Range(0, 3 + static_cast<int>(bytes.size()) / BytesPerDamage); left > 0; --left)
        Damage(trial, trial.Pick(ValueDamage), name, bytes);
    // Comes last, so that the value damage above still finds its values in uncut text.
    if (trial.Chance(BrokenSyntaxChance))
        Damage(trial, trial.Pick(SyntaxDamage), name, bytes);
    WriteFile(file, bytes);
}

}  // namespace

void MakeHealthySave(const fs::path& folder, int levels) {
    Session session(SessionOver(folder, 1));
    Playthrough(session, {.Kind = PlayerKind::Random, .Attempts = levels}).Play();
    session.Quit();
}

void PlayOnDamagedSave(Trial& trial, const fs::path& healthySave) {
    const fs::path saves = trial.PathOf("saves");
    // Without options this copies the files directly in the folder, but no subfolders.
    fs::copy(healthySave, saves);
    std::vector<std::string> unreadableFiles;
    for (const fs::path& file : SaveFilesIn(saves)) {
        bool isReadable = true;
        if (trial.Chance(OtherThingChance)) {
            isReadable = PutOtherThing(trial, file);
        } else {
            DamageSaveFile(trial, file);
            // Has to be tested, not assumed: a wild number such as NaN breaks the syntax too, and
            // a file may have drawn no damage at all.
            isReadable = IsWholeSaveFile(file);
        }
        if (!isReadable)
            unreadableFiles.push_back(file.filename());
    }
    trial.Count("save files that no longer parsed", static_cast<int>(unreadableFiles.size()));

    const Complaints complaints;
    Session session(SessionOver(saves, trial.Seed()));
    BootToMenu(session);
    // The checks in the body come before each step, so the first of them sees the state right
    // after the start.
    for (Playthrough playthrough(session, {.Kind = PlayerKind::Random}); !playthrough.IsOver(); playthrough.Step()) {
        // A wild balance is refused where it is loaded.
        ExpectSoundBalances();
        complaints.ExpectNoErrors({"Stash: cannot load"});
    }
    session.Quit();
    trial.Count("levels played on a damaged save");

    for (const std::string& file : unreadableFiles)
        Expect(complaints.Mention(file), "nothing was logged about {}", file);
    // The same text may stand 5 times in the log; a sixth fails the trial.
    for (const std::string& error : complaints.Errors())
        Expect(std::ranges::count(complaints.Errors(), error) <= MostRepeats, "logged over and over: {}", error);
}

}  // namespace throng
