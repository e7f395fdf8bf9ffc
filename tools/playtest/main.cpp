#include "engine/base/Log.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Guard.h"
#include "playtest/Script.h"
#include "playtest/Session.h"

#include <CLI/CLI.hpp>

namespace throng {
namespace {

struct Options {
    SessionOptions Session;
    std::filesystem::path ScriptFile;
    bool ChecksAssets = false;
    bool IsVerbose = false;

    void AddTo(CLI::App& parser) {
        Session.Launch.AddTo(parser);
        parser.add_option("--assets", Session.ExtraAssets, "A folder of assets that lie over the shipped ones")
            ->type_name("DIR")
            ->check(CLI::ExistingDirectory.description(""));
        parser.add_option("--seed", Session.Seed, "The seed of all randomness")->type_name("N");
        parser.add_option("--shots", Session.ShotFolder, "The folder for screenshots")->type_name("DIR");
        parser.add_option("--script", ScriptFile, "The steps to play; see docs/playtest.md")->type_name("FILE");
        parser.add_flag("--check-assets", ChecksAssets, "Load every data file and print every error");
        parser.add_flag("--verbose", IsVerbose, "Print the whole log, not only warnings and errors");
    }
};

void CheckAssets(const SessionOptions& options) {
    const TemporaryFolder saves;
    const auto engine =
        MakeGameEngine(std::make_shared<SimulatedDevice>(saves.Path()), options.Seed, options.ExtraAssets);
    Assets().CheckAll();
    fmt::print("Checked {} assets\n", Assets().Names().size());
}

void Play(const SessionOptions& options, const std::optional<Script>& script) {
    Session session(options);
    if (!script) {
        session.Wait(1);
        session.Shot("scene");
    } else {
        try {
            script->Play(session);
        } catch (const DataError&) {
            RunGuarded("the shot of the failure", [&] { session.Shot("failure"); });
            throw;
        }
    }
    session.Quit();
}

int Run(int argc, char** argv) {
    Options options;
    CLI::App parser("Plays Throng with no display, on a simulated clock. Fails if any error is logged.",
                    "throng-playtest");
    options.AddTo(parser);

    int errorCount = 0;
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
            parser.parse(argc, argv);
        }
        if (options.ChecksAssets)
            CheckAssets(options.Session);
        if (script || !options.ChecksAssets)
            Play(options.Session, script);
    } catch (const CLI::ParseError& error) {
        return parser.exit(error);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    return errorCount == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace throng

int main(int argc, char** argv) {
    return throng::Run(argc, argv);
}
