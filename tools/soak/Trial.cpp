/*
 * Runs many seeded trials side by side, each in a child process with a temporary folder of its
 * own. The child's memory is separate, so counts and notes travel to the parent through files in
 * that folder, and success through the exit status. The parent polls the children, adds up their
 * counts and reports the failures.
 */
#include "soak/Trial.h"

#include "engine/base/Files.h"
#include "soak/ChildProcess.h"

#include <sys/resource.h>

#include <fstream>
#include <list>
#include <thread>

namespace throng {

namespace {

constexpr std::string_view CountsFile = "counts";
constexpr std::string_view NotesFile = "notes";
constexpr std::chrono::milliseconds PollPeriod{20};

/// Processor time, so that a busy machine fails nothing.
void LimitProcessorTime(int seconds) {
    const auto limit = static_cast<rlim_t>(seconds);
    // At the soft limit the system sends SIGXCPU, and at the hard one SIGKILL: with 300 seconds,
    // at 300 and 301.
    const rlimit limits{.rlim_cur = limit, .rlim_max = limit + 1};
    setrlimit(RLIMIT_CPU, &limits);
}

// The order of the members matters. The process starts as the last one is constructed, when the
// folder and the subject are ready for it, and is killed first on destruction, before its folder
// is removed.
struct RunningTrial {
    RunningTrial(std::uint64_t seed, const TrialOptions& options, const std::function<void(Trial&)>& run)
        : Subject(seed, Folder.Path()), Process([&] {
              // What a crash leaves behind then goes with the trial's folder.
              setenv("TMPDIR", Folder.Path().c_str(), 1);
              LimitProcessorTime(options.ProcessorSeconds);
              run(Subject);
          }) {}

    TemporaryFolder Folder;
    Trial Subject;
    ChildProcess Process;
};

}  // namespace

Trial::Trial(std::uint64_t seed, std::filesystem::path folder)
    : _seed(seed), _folder(std::move(folder)), _dice(~seed) {}

void Trial::Count(std::string_view what, int amount) const {
    // The stream is closed at the end of the statement, so the line is in the file even if the
    // process is killed right after.
    std::ofstream(PathOf(CountsFile), std::ios::app) << amount << ' ' << what << '\n';
}

void Trial::Note(std::string_view text) const {
    std::ofstream(PathOf(NotesFile), std::ios::app) << "    " << text << '\n';
}

std::map<std::string, int> Trial::Counts() const {
    std::map<std::string, int> counts;
    std::ifstream file(PathOf(CountsFile));
    int amount = 0;
    // The amount comes first, so the rest of the line may hold spaces. Repeated names add up: "1
    // kills" and "2 kills" give 3.
    for (std::string what; std::getline(file >> amount >> std::ws, what);)
        counts[what] += amount;
    return counts;
}

std::string Trial::Notes() const {
    return ReadFile(PathOf(NotesFile)).value_or("");
}

bool RunTrials(const TrialOptions& options, const std::function<void(Trial&)>& run) {
    std::map<std::string, int> totals;
    int failures = 0;
    const auto hasEnded = [&](RunningTrial& trial) {
        // The note has to be written before the report below reads the notes. After the kill,
        // IsRunning returns false, so the trial is reported as failed in this same call.
        if (trial.Process.Megabytes() > options.Megabytes) {
            trial.Subject.Note(fmt::format("it took more than {} MB", options.Megabytes));
            trial.Process.Kill();
        }
        if (trial.Process.IsRunning())
            return false;
        for (const auto& [what, amount] : trial.Subject.Counts())
            totals[what] += amount;
        if (!trial.Process.HasSucceeded()) {
            ++failures;
            fmt::print(stderr, "FAILED --seed {}: {}\n{}", trial.Subject.Seed(), trial.Process.DescribeEnd(),
                       trial.Subject.Notes());
        }
        return true;
    };

    std::list<RunningTrial> running;
    // Each round either starts one trial or sleeps, and then drops those that have ended, which
    // frees their places for the next seeds.
    for (int started = 0; started < options.Count || !running.empty(); running.remove_if(hasEnded)) {
        if (started < options.Count && std::ssize(running) < options.Jobs)
            running.emplace_back(options.FirstSeed + started++, options, run);
        else
            std::this_thread::sleep_for(PollPeriod);
    }

    for (const auto& [what, amount] : totals)
        fmt::print("{:7} {}\n", amount, what);
    fmt::print("{} of {} trials failed\n", failures, options.Count);
    return failures == 0;
}

}  // namespace throng
