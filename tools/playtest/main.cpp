/*
 * Reads the command line and plays the game without a display, in the mode that the options pick:
 * a script, a simulated player, a run into every piece, or one look at a scene. A check of the
 * assets and a list of the levels can come before a mode or stand alone. All of them start from
 * the same SessionOptions. A log listener counts the errors of the whole run, and that count
 * decides the exit code, so a mode reports a failure by logging it or by throwing to Run.
 */
#include "engine/base/Log.h"
#include "engine/render/Font.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Guard.h"
#include "framework/levels/locations/CommonLocationsSettings.h"
#include "framework/startup/GameManager.h"
#include "game/startup/GameDataCheck.h"
#include "playtest/EveryPiece.h"
#include "playtest/Script.h"
#include "playtest/Session.h"
#include "playtest/player/Playthrough.h"
#include "playtest/player/route/Rehearsal.h"
#include "playtest/player/route/Route.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <map>

namespace throng {
namespace {

struct Options {
    SessionOptions Session;
    std::filesystem::path ScriptFile;
    PlaythroughOptions Playthrough;
    std::filesystem::path ReportFile;
    std::filesystem::path LevelListFile;
    bool HasPlayer = false;
    bool ExpectsWins = false;
    bool ChecksAssets = false;
    bool RunsIntoEveryPiece = false;
    bool IsVerbose = false;

    // The parser keeps references to these fields and a pointer to this object, so the object must
    // stay where it is until the last parse is over.
    void AddTo(CLI::App& parser) {
        Session.Launch.AddTo(parser);
        parser.add_option("--assets", Session.ExtraAssets, "A folder of assets that lie over the shipped ones")
            ->type_name("DIR")
            ->check(CLI::ExistingDirectory.description(""));
        parser.add_option("--seed", Session.Seed, "The seed of all randomness")->type_name("N");
        parser.add_option("--shots", Session.ShotFolder, "The folder for screenshots")->type_name("DIR");
        parser.add_option("--script", ScriptFile, "The steps to play; see docs/playtest.md")->type_name("FILE");
        parser.add_flag("--check-assets", ChecksAssets, "Load every data file and print every error");
        parser.add_flag("--every-piece", RunsIntoEveryPiece,
                        "Run 20 members into each piece of the track, alone on a road, and fail if a trap of "
                        "Samples/Traps takes nobody or a loss is not told by its red number");
        parser.add_flag("--verbose", IsVerbose, "Print the whole log, not only warnings and errors");
        parser
            .add_option("--list-levels", LevelListFile,
                        "Write the levels that the locations list, in the campaign's order, one a line: tutorial or "
                        "location, its "
                        "number, the type and the name")
            ->type_name("FILE");
        AddPlayerTo(parser);
    }

    void AddPlayerTo(CLI::App& parser) {
        const std::map<std::string, PlayerKind> kinds{
            {"good", PlayerKind::Good}, {"bad", PlayerKind::Bad}, {"random", PlayerKind::Random}};
        // The names are held by value because the callback runs during the parse, after this
        // function has returned. IsMember has turned away unknown names by then, so at() finds its
        // entry.
        const auto setKind = [this, kinds](const std::string& name) { Playthrough.Kind = kinds.at(name); };
        // Giving any one of these turns the playing of levels on, even without --player, and each
        // rules out --script.
        for (CLI::Option* option : {
                 parser.add_option_function<std::string>("--player", setKind, "Who plays; good by default")
                     ->check(CLI::IsMember(kinds)),
                 parser.add_option("--levels", Playthrough.Attempts, "How many attempts to play; 1 by default")
                     ->type_name("N")
                     ->check(CLI::PositiveNumber.description("")),
                 parser.add_option("--level", Playthrough.FirstLevel, "The level to start at")->type_name("NAME"),
                 parser.add_option("--report", ReportFile, "Where to write the results as JSON")->type_name("FILE"),
                 parser.add_flag("--expect-wins", ExpectsWins, "Fail if any attempt is lost"),
             })
            option->excludes("--script")->each([this](const std::string&) { HasPlayer = true; });
    }
};

void CheckAssets(const SessionOptions& options) {
    const TemporaryFolder saves;
    // Declared after the folder and so destroyed before it, and kept to the end of the function
    // although nothing names it again.
    const auto engine =
        MakeGameEngine(std::make_shared<SimulatedDevice>(saves.Path()), options.Seed, options.ExtraAssets);
    // The limit is built from the route planner's own constants, so a change to how far the player
    // looks or how many pieces it weighs also changes which levels pass.
    const bool isSound =
        CheckGameData(CrowdingLimit{.StretchMeters = Route::Horizon + Route::StretchBehind,
                                    .MostPieces = Prospect::MostPieces,
                                    .Reason = "the playtests' player weighs no more at once, so it cannot play the "
                                              "level (the game itself can)"});
    // No data names the default font, so one that is gone is found only here; a damaged one is told above, as a file
    // that does not load.
    if (isSound) {
        try {
            DefaultFont();
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
    }
    fmt::print("Checked {} assets\n", Assets().Names().size());
}

/// From the configs that the game's manager is given, as the game picks them.
void ListLevels(const SessionOptions& options, const std::filesystem::path& file) {
    const TemporaryFolder saves;
    const auto engine =
        MakeGameEngine(std::make_shared<SimulatedDevice>(saves.Path()), options.Seed, options.ExtraAssets);
    const Ref<GameManager> manager = Assets().Load<Template>("Prefabs/GameManager")->Root().GetComponent<GameManager>();
    // A missing manager and a missing config both end as null, so one test covers the two.
    const Ref<CommonLocationsSettings> settings = manager ? manager->GetConfig<CommonLocationsSettings>() : nullptr;
    if (!settings)
        throw std::runtime_error("Prefabs/GameManager names no CommonLocationsSettings among its gameConfigs");
    std::string lines;
    int location = 0;
    for (const auto& [kind, locations] :
         {std::pair("tutorial", settings->TutorialLocationInfos()), std::pair("location", settings->LocationInfos())}) {
        for (const CommonLocationInfo& info : locations) {
            for (const CommonLevelInfo& level : info.LevelInfos)
                lines += fmt::format("{} {} {} {}\n", kind, location, level.Type, level.Name);
            // Counts on from the tutorials into the locations: after two tutorial locations,
            // numbered 0 and 1, the first of the others is 2. One without levels still uses up its
            // number.
            ++location;
        }
    }
    WriteFile(file, lines);
}

void ShootFailure(Session& session) {
    RunGuarded("the shot of the failure", [&] { session.Shot("failure"); });
}

void PlayScript(const SessionOptions& options, const Script& script) {
    Session session(options);
    try {
        script.Play(session);
    } catch (const DataError&) {
        // Taken here because the session is gone once the exception has left this function.
        ShootFailure(session);
        throw;
    }
    session.Quit();
}

/// The report is written even if the game stalls.
void PlayLevels(const Options& options, const int& errorCount) {
    Session session(options.Session);
    Playthrough playthrough(session, options.Playthrough);
    playthrough.OnAttemptEnded = [](const Attempt& attempt) {
        fmt::print("{}\n", Summarize(attempt));
        // Standard output is buffered when it goes to a file or a pipe; this shows each result as
        // soon as its attempt ends.
        std::fflush(stdout);
    };
    try {
        playthrough.Play();
        session.Quit();
    } catch (const DamagedFileError&) {  // NOLINT(bugprone-empty-catch): it was logged where it was found.
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        ShootFailure(session);
    }
    // A lost attempt fails the run only through the error logged for it. This comes before the
    // summary and the report so that their counts include it: errorCount is a reference to the
    // number that the listener in Run raises.
    if (options.ExpectsWins) {
        for (const Attempt& attempt : playthrough.Attempts()) {
            if (!attempt.IsWin)
                Log::Error("{} was lost, and --expect-wins asks for every attempt to be won", attempt.Name);
        }
    }
    fmt::print("State hash {}, {} errors\n", playthrough.StateHash(), errorCount);
    if (!options.ReportFile.empty())
        WriteFile(options.ReportFile, ReportJson(playthrough.Attempts(), errorCount, playthrough.StateHash()));
}

void ShowScene(const SessionOptions& options) {
    Session session(options);
    session.Wait(1);
    session.Shot("scene");
    session.Quit();
}

int Run(int argc, char** argv) {
    Options options;
    CLI::App parser("Plays Throng with no display, on a simulated clock. Fails if any error is logged.",
                    "throng-playtest");
    options.AddTo(parser);

    int errorCount = 0;
    // Set up before the first parse. It reads IsVerbose at each message, so the flag works as soon
    // as it has been parsed; without it Info messages are dropped.
    const LogListener log([&](LogLevel level, std::string_view message) {
        errorCount += level == LogLevel::Error;
        if (level != LogLevel::Info || options.IsVerbose)
            Log::Print(level, message);
    });

    try {
        parser.parse(argc, argv);
        std::optional<Script> script;
        if (!options.ScriptFile.empty()) {
            // The command line is read again so that it wins over the script's own options.
            parser.parse(script.emplace(options.ScriptFile).Options());
            // With --seed 5 in the script and --seed 7 on the command line, the seed ends as 7;
            // what only the script sets stays as the script left it.
            parser.parse(argc, argv);
        }
        if (options.ChecksAssets)
            CheckAssets(options.Session);
        if (!options.LevelListFile.empty())
            ListLevels(options.Session, options.LevelListFile);
        // One mode at most runs, in this order of preference, and errors logged by the checks
        // above do not hold it back. The plain look at a scene is for a command line that asked
        // for nothing else.
        if (script)
            PlayScript(options.Session, *script);
        else if (options.HasPlayer)
            PlayLevels(options, errorCount);
        else if (options.RunsIntoEveryPiece)
            RunIntoEveryPiece(options.Session);
        else if (!options.ChecksAssets && options.LevelListFile.empty())
            ShowScene(options.Session);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here too; exit prints the text and gives the code, without
        // regard to the count of errors.
        return parser.exit(error);
    } catch (const DamagedFileError&) {  // NOLINT(bugprone-empty-catch): it was logged where it was found.
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    return errorCount == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace throng

// NOLINTNEXTLINE(bugprone-exception-escape): only a mistake in declaring the options throws.
int main(int argc, char** argv) {
    return throng::Run(argc, argv);
}
