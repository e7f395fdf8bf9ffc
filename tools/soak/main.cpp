/*
 * Turns the command line into one run of trials and its result into the exit code. Options are
 * parsed straight into the fields of Program. Where a run needs something made first, such as a
 * reference run or a healthy save, a parse-complete callback makes it once the subcommand's
 * options are in. The final callback then runs the trials, which read the same fields.
 */
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "soak/Runs.h"
#include "soak/Trial.h"

#include <CLI/CLI.hpp>

namespace throng {
namespace {

/// The command line: one subcommand for each run.
class Program {
public:
    // The options and callbacks hold the addresses of this object and its fields, so it must stay
    // where it was built.
    Program() {
        // Exactly one subcommand, which is why they can all share _trials and _hasPassed.
        _parser.require_subcommand(1);
        // Must precede the subcommands, which inherit these defaults when they are added. It makes
        // the help show the fields' initial values.
        _parser.option_defaults()->always_capture_default();
        _parser.failure_message(CLI::FailureMessage::help);

        AddRun("play", "The random player, with pauses, second fingers, long frames and misbehaving ads",
               [this](Trial& trial) { PlayRoughly(trial, _levels); })
            .add_option("--levels", _levels, "Levels in each trial");

        CLI::App& kill = AddRun("kill", "Kills the game at random moments, and checks its saves",
                                [this](Trial& trial) { KillRepeatedly(trial, _kills, _lifeFrames); });
        kill.add_option("--kills", _kills, "Kills in each trial");
        kill.add_option("--frames", _lifeFrames, "About the longest that the player plays between two kills");

        AddRun("disk", "Plays on a disk that is full or refuses writes", PlayOnFailingDisk);

        AddStepsRun("steps", "Kills one run before each step of its save passes in turn, and replays", _stepsRun,
                    "Kills before every this many steps", 1, KillAtStep);
        // Each step once in the run, and once in the recovery after a kill before it.
        AddStepsRun("faults", "Refuses each step of one run's save passes in turn, or of a recovery", _faultsRun,
                    "Refuses every this many steps", 2, FailAtStep);

        CLI::App& damage = AddRun("damage", "Damages each file that one run leaves, a byte at a time, and loads it",
                                  [this](Trial& trial) { LoadDamagedPass(trial, _damageRun); });
        damage.add_option("--levels", _damageRun.Levels, "Levels in the run");
        damage.add_option("--player-seed", _damageRun.Seed, "The run's seed");
        damage.add_option("--stride", _damageRun.Stride, "Damages every this many bytes")
            ->check(CLI::PositiveNumber.description(""));
        // `damage` refers to an App that _parser owns, so the captured reference stays good after
        // the constructor returns. The number of damages is known only once the reference is made,
        // and it sets the trials unless --trials was given.
        damage.parse_complete_callback([this, &damage] {
            MakeDamageReference(_damageRun);
            if (damage.count("--trials") == 0)
                _trials.Count = static_cast<int>(_damageRun.Damages.size());
        });

        CLI::App& power =
            AddRun("power", "Cuts the power after each file operation of one traced run, and starts on what is left",
                   [this](Trial& trial) { StartAfterPowerCut(trial, _powerRun); });
        power.add_option("--levels", _powerRun.Levels, "Levels in the run");
        power.add_option("--player-seed", _powerRun.Seed, "The run's seed");
        power.add_option("--stride", _powerRun.Options.Stride, "Cuts after every this many operations")
            ->check(CLI::PositiveNumber.description(""));
        // The check matters to the callback below, which would take an unknown word for "both".
        power.add_option("--disks", _disks, "The kinds of disk")
            ->check(CLI::IsMember({"in-order", "reordering", "both"}));
        power.add_flag("--without-draft-syncs", _powerRun.Options.WithoutDraftSyncs,
                       "Takes the syncs of the passes' drafts as never made, to see the run fail");
        power.parse_complete_callback([this, &power] {
            // Must be set before the reference is made from these options. "both" gives {true,
            // true}, "in-order" {true, false} and "reordering" {false, true}.
            _powerRun.Options.Disks = {_disks != "reordering", _disks != "in-order"};
            MakePowerReference(_powerRun);
            if (power.count("--trials") == 0)
                _trials.Count = static_cast<int>(_powerRun.Model.States.size());
            // Reached when the reference holds no states or --trials is 0 or less. The parser's
            // macro catches only its own errors, so this one goes on to main, which logs it and
            // fails.
            if (_trials.Count <= 0)
                throw std::runtime_error("no power cut is tried");
        });

        // The save is made once, and the trials copy from it. Although --saved-levels is added
        // after the callback in this chain, its value is in place by the time the callback runs.
        AddRun("saves", "Plays on damaged saves", [this](Trial& trial) {
            PlayOnDamagedSave(trial, _healthySave.Path());
        }).parse_complete_callback([this] {
              MakeHealthySave(_healthySave.Path(), _savedLevels);
          })->add_option("--saved-levels", _savedLevels, "Levels played to make the save that is then damaged");

        CLI::App& data = AddRun("data", "Loads damaged data files, and plays on them",
                                [this](Trial& trial) { PlayOnDamagedData(trial, _files, _seconds); });
        data.add_option("--files", _files, "Files damaged in each trial");
        data.add_option("--seconds", _seconds, "The longest that each trial plays");
    }

    int Run(int argc, char** argv) {
        // On a bad command line or a call for help this macro returns from Run with the parser's
        // own code. The next line is reached only after the chosen run has set _hasPassed.
        CLI11_PARSE(_parser, argc, argv);
        return _hasPassed ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    CLI::App& AddRun(const std::string& name, const std::string& description, std::function<void(Trial&)> run) {
        CLI::App& command = *_parser.add_subcommand(name, description);
        command.add_option("--trials", _trials.Count, "How many seeds to try");
        command.add_option("--seed", _trials.FirstSeed, "The first seed");
        command.add_option("--jobs", _trials.Jobs, "Trials at a time")->check(CLI::PositiveNumber.description(""));
        command.add_option("--hang-seconds", _trials.ProcessorSeconds, "Processor time after which a trial has hung");
        // Runs after the parse-complete callback, so a trial count worked out there is already in
        // _trials.
        command.final_callback([this, run = std::move(run)] { _hasPassed = RunTrials(_trials, run); });
        return command;
    }

    /// A run whose trials each take one step, or every `--stride`th, of the run that it makes first.
    void AddStepsRun(const std::string& name, const std::string& description, StepsRun& run,
                     const std::string& strideMeaning, int trialsForEachStep,
                     void (*trialAt)(Trial&, const StepsRun&)) {
        CLI::App& command = AddRun(name, description, [&run, trialAt](Trial& trial) { trialAt(trial, run); });
        command.add_option("--levels", run.Levels, "Levels in the run");
        command.add_option("--player-seed", run.Seed, "The run's seed");
        // The stride is a divisor below, so 0 has to be refused here. The empty description keeps
        // the check's own wording out of the help.
        command.add_option("--stride", run.Stride, strideMeaning)->check(CLI::PositiveNumber.description(""));
        command.parse_complete_callback([this, &command, &run, trialsForEachStep] {
            MakeStepsReference(run);
            if (command.count("--trials") == 0)
                _trials.Count = trialsForEachStep * ((run.Steps - 1) / run.Stride + 1);
        });
    }

    CLI::App _parser{"Tries to break Throng; see docs/soundness.md.", "throng-soak"};
    TrialOptions _trials;
    int _levels = 25;
    int _kills = 20;
    int _lifeFrames = 5000;
    int _savedLevels = 6;
    int _files = 20;
    float _seconds = 70;
    TemporaryFolder _healthySave;
    StepsRun _stepsRun;
    // Kept apart from _stepsRun, so that each subcommand has its own default number of levels.
    StepsRun _faultsRun{.Levels = 3};
    DamageRun _damageRun;
    PowerRun _powerRun;
    std::string _disks = "both";
    // Starts as false, so only trials that ran and passed can give a successful exit.
    bool _hasPassed = false;
};

}  // namespace
}  // namespace throng

int main(int argc, char** argv) {
    // Also catches what the callbacks throw while a reference or a save is being made, as they run
    // inside the parse.
    try {
        return throng::Program().Run(argc, argv);
    } catch (const std::exception& error) {
        throng::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
