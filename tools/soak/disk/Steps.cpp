#include "playtest/player/Playthrough.h"
#include "soak/ChildProcess.h"
#include "soak/Complaints.h"
#include "soak/Runs.h"
#include "soak/SavedGame.h"
#include "soak/Trial.h"

#include <csignal>
#include <thread>

namespace throng {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t LevelsWon = 2;
/// Keys and owned skins. The coins on the track pay on every attempt, a lost one too, so a level replayed after a kill
/// may rightly pay more of them than the run did; the pass check above holds the coins exactly.
constexpr std::size_t Paid[] = {1, 3};

}  // namespace

void PlayStepsRun(const fs::path& saveFolder, const StepsRun& run,
                  const std::function<bool(SaveFiles::WriteStep)>& onStep, const std::function<void()>& onFrame,
                  const std::function<void(Session&)>& atEnd) {
    Session session(SessionOver(saveFolder, run.Seed));
    session.GetDevice().Saves().ShouldFail = onStep;
    BootToMenu(session);
    for (Playthrough playthrough(session, {.Kind = PlayerKind::Random, .Attempts = run.Levels});
         !playthrough.IsOver();) {
        playthrough.Step();
        if (onFrame)
            onFrame();
    }
    if (atEnd)
        atEnd(session);
}

void MakeStepsReference(StepsRun& run) {
    const TemporaryFolder saves;
    run.Passes = {{0, {}}};
    PlayStepsRun(saves.Path(), run, [&](SaveFiles::WriteStep step) {
        ++run.Steps;
        // Once the record is written, the pass stands whatever happens next.
        if (step == SaveFiles::WriteStep::Commit)
            run.Passes.emplace_back(run.Steps, SavedStateAfterPass(saves.Path()));
        return false;
    });

    // One level more, so that a replay of the last level has a figure to be held to.
    const TemporaryFolder longer;
    StepsRun longerRun = run;
    ++longerRun.Levels;
    PlayStepsRun(
        longer.Path(), longerRun, [](SaveFiles::WriteStep) { return false; },
        [&] {
            const Progress now = Progress::Now();
            Progress& most = run.MostAtLevel[static_cast<int>(now.Figures[LevelsWon])];
            for (std::size_t i = 0; i < Progress::Names.size(); ++i)
                most.Figures[i] = std::max(most.Figures[i], now.Figures[i]);
        });
    fmt::print("The run takes {} steps in {} save passes\n", run.Steps, run.Passes.size() - 1);
}

void KillBeforeStep(const fs::path& saveFolder, const StepsRun& run, int fatalStep) {
    ChildProcess victim([&] {
        int step = 0;
        PlayStepsRun(saveFolder, run, [&](SaveFiles::WriteStep) {
            if (++step == fatalStep)
                raise(SIGKILL);
            return false;
        });
    });
    while (victim.IsRunning())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Expect(victim.WasKilled(), "the game was not killed: {}", victim.DescribeEnd());
}

void KillAtStep(Trial& trial, const StepsRun& run) {
    const int fatalStep = 1 + static_cast<int>(trial.Seed() - 1) * run.Stride;
    trial.Note(fmt::format("killed before step {} of {}", fatalStep, run.Steps));
    const fs::path saves = trial.PathOf("saves");
    KillBeforeStep(saves, run, fatalStep);

    // The steps before the fatal one were taken, so a pass whose record was among them stands.
    RecoverSaves(saves);
    const auto standing = std::ranges::find_if(run.Passes, [&](const auto& pass) { return pass.first >= fatalStep; });
    const auto& [committedAt, expected] = *std::prev(standing);
    const SavedState found = SavedStateIn(saves);
    for (const auto& [name, bytes] : expected)
        Expect(found.contains(name) && found.at(name) == bytes, "{} is not as the pass of step {} left it", name,
               committedAt);
    Expect(found.size() == expected.size(), "{} save files, where the pass of step {} left {}", found.size(),
           committedAt, expected.size());
    trial.Count("kills that left the whole of a pass");

    const Complaints complaints;
    Session session(SessionOver(saves, run.Seed));
    Playthrough(session, {.Kind = PlayerKind::Random}).Play();
    complaints.ExpectNoErrors();
    const Progress replayed = Progress::Now();
    const int won = static_cast<int>(replayed.Figures[LevelsWon]);
    const auto most = run.MostAtLevel.lower_bound(won);
    Expect(most != run.MostAtLevel.end(), "{} levels won after the replay, more than the run ever won", won);
    for (const std::size_t i : Paid) {
        Expect(replayed.Figures[i] <= most->second.Figures[i],
               "{}: {} after the replay, {} levels won, where the run "
               "without a kill never had more than {}",
               Progress::Names[i], replayed.Figures[i], won, most->second.Figures[i]);
    }
    trial.Count("replays that paid nothing twice");
}

}  // namespace throng
