/*
 * Turns one traced run of the game into a reference and judges trials by it. MakePowerReference
 * must come first: it plays the game under strace, models the cuts from the trace and checks the
 * model against the folder that the game left. StartAfterPowerCut then lays out one modelled
 * folder, lets SaveFiles open it and compares the outcome with the passes that each of the
 * folder's cuts allows. Only a folder that holds up goes on to a start of the game.
 */
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "soak/ChildProcess.h"
#include "soak/Complaints.h"
#include "soak/Runs.h"
#include "soak/SavedGame.h"
#include "soak/Trial.h"

#include <fcntl.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include <set>
#include <thread>

namespace throng {

namespace fs = std::filesystem;

namespace {

/// The traced game's own leak check cannot work under a tracer.
void BecomeTracedGame(const PowerRun& run, const fs::path& saves, const fs::path& trace, const fs::path& log) {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "throng-playtest";
    const char* sanitizers = getenv("ASAN_OPTIONS");
    // The option goes last because a later setting overrides an earlier one; the caller's other
    // options stay.
    setenv("ASAN_OPTIONS", fmt::format("{}:detect_leaks=0", sanitizers ? sanitizers : "").c_str(), 1);
    const int output = creat(log.c_str(), 0600);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    // By default strace cuts strings at 32 bytes, and the model needs the bytes of each write in
    // full.
    const std::string longest = std::to_string(2 * SaveFiles::LargestFileBytes);
    const std::string calls = std::string("trace=") + TracedCalls;
    const std::string levels = std::to_string(run.Levels);
    const std::string seed = std::to_string(run.Seed);
    execlp("strace", "strace", "-f", "--seccomp-bpf", "-qq", "-y", "-xx", "-s", longest.c_str(), "-e", calls.c_str(),
           "-o", trace.c_str(), program.c_str(), "--player", "random", "--levels", levels.c_str(), "--seed",
           seed.c_str(), "--save-dir", saves.c_str(), nullptr);
    throw std::system_error(errno, std::generic_category(), "cannot start strace");
}

/// Which pass left each file as it is, newest first: "SaveData.stash as pass 6 left it, ...".
std::string DescribeMix(const PowerCutModel& model, const SavedState& found, int newest) {
    // Names come from both sides, so that a file which the newest pass had and the start lost is
    // told as missing.
    std::set<std::string> names;
    for (const auto& [name, bytes] : found)
        names.insert(name);
    for (const auto& [name, bytes] : model.Passes.at(newest))
        names.insert(name);
    std::vector<std::string> parts;
    for (const std::string& name : names) {
        const auto file = found.find(name);
        int pass = newest;
        // Runs down to -1 if no pass matches. With newest 6 and bytes that passes 3 and 4 share,
        // it stops at 4.
        while (pass >= 0) {
            const auto passFile = model.Passes[pass].find(name);
            if (file == found.end() ? passFile == model.Passes[pass].end()
                                    : passFile != model.Passes[pass].end() && passFile->second == file->second)
                break;
            --pass;
        }
        if (file == found.end())
            parts.push_back(name + " missing");
        else
            parts.push_back(name + (pass >= 0 ? fmt::format(" as pass {} left it", pass) : " as no pass left it"));
    }
    return fmt::format("{}", fmt::join(parts, "; "));
}

// A directory_iterator gives its entries in no set order; sorting lets equal folders hash alike in
// StartAfterPowerCut.
std::vector<fs::path> SortedFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

}  // namespace

void MakePowerReference(PowerRun& run) {
    const TemporaryFolder folder;
    const fs::path saves = folder.Path() / "saves";
    fs::create_directories(saves);
    const fs::path trace = folder.Path() / "trace";
    const fs::path log = folder.Path() / "log";
    ChildProcess game([&] { BecomeTracedGame(run, fs::canonical(saves), trace, log); });
    while (game.IsRunning())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Expect(game.HasSucceeded(), "the traced game failed ({}):\n{}", game.DescribeEnd(), ReadFile(log).value_or(""));

    const std::vector<FolderOperation> operations = ReadFolderTrace(trace, saves);
    run.Starts = std::make_shared<TemporaryFolder>();
    run.Model = ModelPowerCuts(operations, run.Options);
    // Pass 0 is the empty folder, so a single entry means that no commit record was renamed into
    // place.
    Expect(run.Model.Passes.size() > 1, "the trace holds no save pass");
    // Trials are judged against these passes, so a replay that went astray has to stop here and
    // not show up later as failures of the game.
    Expect(run.Model.Passes.back() == SavedStateIn(saves),
           "the traced operations do not leave the save files as the game left them");
    for (const SavedState& pass : run.Model.Passes) {
        for (const auto& [name, bytes] : pass)
            run.SaveFileNames.insert(name);
    }
    // A folder that both disks can leave adds one to each count, so the two may sum to more than
    // the number of states.
    std::array<int, 2> states{};
    for (const CutState& state : run.Model.States) {
        for (const Disk disk : {Disk::InOrder, Disk::Reordering})
            states[static_cast<int>(disk)] +=
                std::ranges::any_of(state.Cuts, [&](const PowerCut& cut) { return cut.Kind == disk; });
    }
    fmt::print("The run takes {} operations on its folder in {} save passes; its cuts leave {} folders, {} on the "
               "in-order disk and {} on the reordering one\n",
               run.Model.Operations, run.Model.Passes.size() - 1, run.Model.States.size(), states[0], states[1]);
    Expect(!run.Model.States.empty(), "no power cut was modelled");
}

void StartAfterPowerCut(Trial& trial, const PowerRun& run) {
    // Seed 1 takes the first state and the seeds wrap round: with 50 states, seed 51 takes it
    // again. The remainder needs at least one state, which MakePowerReference has checked.
    const CutState& state = run.Model.States.at((trial.Seed() - 1) % run.Model.States.size());
    const fs::path saves = trial.PathOf("saves");
    for (const auto& [name, bytes] : state.Files)
        WriteFile(saves / name, bytes);
    // A state may have no files, and then nothing has been written above.
    fs::create_directories(saves);
    std::set<Disk> disks;
    for (const PowerCut& cut : state.Cuts)
        disks.insert(cut.Kind);
    for (const Disk disk : disks)
        trial.Count(fmt::format("states on the {} disk", DiskNames[static_cast<int>(disk)]));

    const Complaints complaints;
    {
        // The block ends the life of files before the folder is read back.
        SaveFiles files(saves);
        for (const std::string& name : run.SaveFileNames)
            files.Find(name, "");
    }
    const SavedState found = SavedStateIn(saves);
    std::set<Disk> failed;
    const PowerCut* firstFailure = nullptr;
    for (const PowerCut& cut : state.Cuts) {
        // The folder is judged once per cut, since what is right for one may be too old for
        // another: pass 1 will do where {1, 2} is allowed, but not where {2, 2} is.
        const auto [oldest, newest] = run.Model.PassesAllowed(cut.Cut);
        const auto passes = std::span(run.Model.Passes).subspan(oldest, newest - oldest + 1);
        if (std::ranges::find(passes, found) != passes.end())
            continue;
        failed.insert(cut.Kind);
        // Cuts were added in the order of the run, so this is the earliest failing one. The throw
        // waits until the failures on both disks are counted.
        firstFailure = firstFailure ? firstFailure : &cut;
    }
    for (const Disk disk : failed)
        trial.Count(fmt::format("failures on the {} disk", DiskNames[static_cast<int>(disk)]));
    if (firstFailure) {
        const auto [oldest, newest] = run.Model.PassesAllowed(firstFailure->Cut);
        throw std::runtime_error(fmt::format(
            "on the {} disk, a cut after operation {} of {}, {}: the start leaves {}, where it may load pass {}{}",
            DiskNames[static_cast<int>(firstFailure->Kind)], firstFailure->Cut, run.Model.Operations, firstFailure->How,
            DescribeMix(run.Model, found, newest), oldest, oldest == newest ? "" : fmt::format(" to {}", newest)));
    }

    trial.Count("starts that loaded one whole pass, durable or newer");

    // Many cuts come back as the same folder, and a start on it goes as it went before.
    std::string everything;
    // The zero bytes keep names and contents apart, so that a file ab holding c does not read like
    // a file a holding bc.
    for (const fs::path& file : SortedFiles(saves))
        everything += file.filename().string() + '\0' + ReadFile(file).value_or("") + '\0';
    const fs::path started = run.Starts->Path() / fmt::format("{:016x}", HashText(everything));
    if (fs::exists(started))
        return;
    Session session(SessionOver(saves, 1));
    BootToMenu(session);
    complaints.ExpectNoErrors();
    // Written only after a start without errors, so a folder that failed is started again by the
    // next trial that comes to it.
    WriteFile(started, "");
    trial.Count("folders that the game was started on, without complaint");
}

}  // namespace throng
