/*
 * Checks that the saves survive a disk that refuses one write step, and a file with one damaged
 * byte. A reference run made beforehand tells what is allowed, and each trial's seed picks one
 * fault from it. The refused step falls either in a run that goes on or in the recovery after a
 * kill. Each check compares the figures of the running game with those of a fresh start, or of a
 * known pass.
 */
#include "engine/base/Files.h"
#include "engine/data/Formats.h"
#include "framework/economy/currencies/Currencies.h"
#include "framework/save/MainDataSaver.h"
#include "game/skins/SkinKinds.h"
#include "playtest/player/Playthrough.h"
#include "soak/Complaints.h"
#include "soak/Runs.h"
#include "soak/SavedGame.h"
#include "soak/Trial.h"

namespace throng {

namespace fs = std::filesystem;

namespace {

// These index Progress::Figures: 2 is the levels won, 1 the keys and 3 the owned skins.
constexpr std::size_t LevelsWon = 2;
constexpr std::size_t Paid[] = {1, 3};

bool operator==(const Progress& one, const Progress& other) {
    return one.Figures == other.Figures;
}

std::string Describe(const Progress& progress) {
    std::vector<std::string> figures;
    for (std::size_t i = 0; i < Progress::Names.size(); ++i)
        figures.push_back(fmt::format("{} {}", Progress::Names[i], progress.Figures[i]));
    return fmt::format("{}", fmt::join(figures, ", "));
}

// Starts the game on the state, written out to a folder of its own, so it throws if the game
// complains of it.
Progress ProgressOf(const SavedState& state) {
    const TemporaryFolder folder;
    for (const auto& [name, bytes] : state)
        WriteFile(folder.Path() / name, bytes);
    return Progress::LoadedFrom(folder.Path());
}

/// What the game held when it quit is what it finds at its next start, and it never paid more than the run without a
/// fault ever had at that many levels won.
void ExpectAllSaved(const StepsRun& run, const Progress& atQuit, const fs::path& saves) {
    const int won = static_cast<int>(atQuit.Figures[LevelsWon]);
    // Finds the first recorded level count that is not below this one: with records for 1 and 3,
    // winning 2 is held to the record for 3. Past the highest record there is nothing to compare
    // with, and the trial fails.
    const auto most = run.MostAtLevel.lower_bound(won);
    Expect(most != run.MostAtLevel.end(), "{} levels won, more than the run ever won", won);
    for (const std::size_t i : Paid)
        Expect(atQuit.Figures[i] <= most->second.Figures[i],
               "{}: {} with {} levels won, where the run never had more than {}", Progress::Names[i], atQuit.Figures[i],
               won, most->second.Figures[i]);
    const Progress loaded = Progress::LoadedFrom(saves);
    Expect(loaded == atQuit, "at the quit: {}; loaded after it: {}", Describe(atQuit), Describe(loaded));
}

void FailInRun(Trial& trial, const StepsRun& run, int failedStep) {
    trial.Note(fmt::format("step {} of {} refused, and the run went on", failedStep, run.Steps));
    int step = 0;
    Progress atQuit;
    PlayStepsRun(
        trial.PathOf("saves"), run, [&](SaveFiles::WriteStep) { return ++step == failedStep; }, {},
        [&](Session& session) {
            // Taken before the quit, so that the later load shows whether quitting saved all of
            // it.
            atQuit = Progress::Now();
            session.Quit();
        });
    ExpectAllSaved(run, atQuit, trial.PathOf("saves"));
    trial.Count("runs with a refused step after which all was saved");
}

void FailInRecovery(Trial& trial, const StepsRun& run, int fatalStep) {
    // Between 1 and 4: seed 6 refuses step 3.
    const int refused = 1 + static_cast<int>(trial.Seed() % 4);
    trial.Note(
        fmt::format("killed before step {} of {}, and step {} of the recovery refused", fatalStep, run.Steps, refused));
    const fs::path saves = trial.PathOf("saves");
    KillBeforeStep(saves, run, fatalStep);

    {
        const LogListener quiet([](LogLevel, std::string_view) {});
        SaveFiles files(saves);
        int step = 0;
        files.ShouldFail = [&](SaveFiles::WriteStep) { return ++step == refused; };
        try {
            // The lookup sets off the recovery. Whether it throws or not, the folder stays as it
            // is for the game to start on below.
            files.Find(SaveFiles::DefaultFile, "");
        } catch (const SaveError&) {
        }
        // A recovery that asked for fewer steps than this was never refused anything, and is
        // counted apart.
        trial.Count(step >= refused ? "recoveries with a refused step" : "recoveries with fewer steps");
    }

    // Looks for the first pass whose commit the kill prevented; the one before it stands. With
    // commits at steps 5 and 10, a kill before step 7 finds 10 and leaves 5. A kill before step 10
    // does the same, since that commit was not taken.
    const auto standing = std::ranges::find_if(run.Passes, [&](const auto& pass) { return pass.first >= fatalStep; });
    const Progress committed = ProgressOf(std::prev(standing)->second);
    Progress atQuit;
    {
        const Complaints complaints;
        Session session(SessionOver(saves, run.Seed));
        BootToMenu(session);
        complaints.ExpectNoErrors();
        const Progress loaded = Progress::Now();
        Expect(loaded == committed, "the pass of step {}: {}; loaded: {}", std::prev(standing)->first,
               Describe(committed), Describe(loaded));
        // Another level is played to show that the folder still takes new saves after the
        // disturbed recovery.
        Playthrough(session, {.Kind = PlayerKind::Random}).Play();
        atQuit = Progress::Now();
        session.Quit();
    }
    ExpectAllSaved(run, atQuit, saves);
    trial.Count("recoveries after which the standing pass was loaded, and all was saved");
}

}  // namespace

void FailAtStep(Trial& trial, const StepsRun& run) {
    // Rounds up, so that the first step is always tried. With 10 steps and a stride of 3, steps 1,
    // 4, 7 and 10 are tried: seeds 1 to 4 refuse them in the run, and seeds 5 to 8 kill before
    // them and disturb the recovery. Later seeds repeat the recovery cases.
    const int stepsTried = (run.Steps - 1) / run.Stride + 1;
    const int index = static_cast<int>(trial.Seed() - 1);
    const int step = 1 + (index % stepsTried) * run.Stride;
    if (index < stepsTried)
        FailInRun(trial, run, step);
    else
        FailInRecovery(trial, run, step);
}

void MakeDamageReference(DamageRun& run) {
    run.Folder = std::make_shared<TemporaryFolder>();
    const fs::path saves = run.Folder->Path();
    // Starts with the empty folder, so that a single commit already has a pass before it. With no
    // commit, the index used below wraps round and at() throws.
    std::vector<SavedState> passes{{}};
    // The last pass buys a hat, so that a restore that mixes it with the pass before gives the hat or the coins free.
    const auto buyAHat = [](Session&) {
        HatsSkinResourceHandler::Instance().UnlockRandom();
        MainMoneyHandler::Instance().TrySpend(1);
        MainDataSaver::Instance().SaveForce();
    };
    PlayStepsRun(
        saves, {.Levels = run.Levels, .Seed = run.Seed},
        [&](SaveFiles::WriteStep step) {
            // At this step the new versions are still drafts, so the state has to be put together
            // from them.
            if (step == SaveFiles::WriteStep::Commit)
                passes.push_back(SavedStateAfterPass(saves));
            return false;
        },
        {}, buyAHat);
    // The last pass comes first, then the one before it; LoadDamagedPass relies on this order.
    run.Passes = {Progress::LoadedFrom(saves), ProgressOf(passes.at(passes.size() - 2))};

    for (const fs::directory_entry& entry : fs::directory_iterator(saves)) {
        const std::string name = entry.path().filename();
        if (!entry.is_regular_file() || name == SaveFiles::OldLockFile || name.starts_with("analytics"))
            continue;
        // A file of 20 bytes with a stride of 7 is damaged at 0, 7 and 14, and an empty one
        // nowhere.
        for (std::size_t place = 0; place < entry.file_size(); place += static_cast<std::size_t>(run.Stride))
            run.Damages.emplace_back(name, place);
    }
    // Gives a seed the same damage whatever order the folder was listed in.
    std::ranges::sort(run.Damages);
    fmt::print("The run leaves {} files, damaged in {} places\n", SaveFilesIn(saves).size(), run.Damages.size());
}

void LoadDamagedPass(Trial& trial, const DamageRun& run) {
    // Seed 1 takes the first damage, and seeds past the last start over.
    const auto& [name, place] = run.Damages.at((trial.Seed() - 1) % run.Damages.size());
    trial.Note(fmt::format("byte {} of {} damaged", place, name));
    const fs::path saves = trial.PathOf("saves");
    fs::copy(run.Folder->Path(), saves, fs::copy_options::recursive);
    const fs::path damaged = saves / name;
    std::string bytes = ReadFile(damaged).value_or("");
    // Flips the top bit, which takes an ASCII character out of ASCII: 0x7B becomes 0xFB.
    bytes.at(place) = static_cast<char>(bytes[place] ^ 0x80);
    WriteFile(damaged, bytes);
    try {
        ParseJson(bytes);
        // A file that still parses is taken as it is, as one edited by hand is.
        trial.Count("damages that left the file readable");
        return;
    } catch (const DataError&) {
    }

    const Complaints complaints;
    Session session(SessionOver(saves, 1));
    BootToMenu(session);
    complaints.ExpectNoErrors();
    const Progress loaded = Progress::Now();
    // All figures must match the same pass, so a mixture of the two fails even if each figure
    // occurs in one of them.
    Expect(loaded == run.Passes[0] || loaded == run.Passes[1], "loaded: {}; the last pass: {}; the one before it: {}",
           Describe(loaded), Describe(run.Passes[0]), Describe(run.Passes[1]));
    trial.Count(loaded == run.Passes[0] ? "damages after which the last pass was loaded"
                                        : "damages after which the pass before it was loaded");
}

}  // namespace throng
