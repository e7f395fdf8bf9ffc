/*
 * Runs the benchmark from the command line: it parses the options, runs the chosen groups, writes
 * their figures as JSON if asked, and turns errors into the exit code. `Run` listens to the log
 * while `Measure` works, so a logged error fails the run even if nothing is thrown.
 */
#include "bench/Benchmarks.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <ranges>

namespace throng {
namespace {

/// Loading comes first, while the process is fresh, and drawing before the crowd of 1000 raises the peak of memory.
const std::vector<std::pair<std::string, void (Benchmarks::*)()>> Groups{
    {"loading", &Benchmarks::MeasureLoading},
    {"drawing", &Benchmarks::MeasureDrawing},
    {"hitches", &Benchmarks::MeasureHitches},
    {"memory", &Benchmarks::MeasureMemory},
    {"simulation", &Benchmarks::MeasureSimulation},
    // Not of speed: how the crowd answers the finger.
    {"feel", &Benchmarks::MeasureFeel}};

struct Options {
    Effort Length;
    std::vector<std::string> Only;
    std::filesystem::path JsonFile;

    void AddTo(CLI::App& parser) {
        // Taken from the table, so a group added there is accepted by `--only` at once.
        const auto names = std::views::keys(Groups);
        parser.add_option("--json", JsonFile, "Where to write the figures")->type_name("FILE");
        parser.add_option("--only", Only, "The groups to run; all by default")
            ->check(CLI::IsMember(std::vector(names.begin(), names.end())));
        parser.add_option("--rounds", Length.Rounds, "How often to repeat each run")->check(CLI::Range(1, 100));
        // The default is also the upper bound, so this option can only shorten a stretch.
        parser.add_option("--frames", Length.Frames, "The frames of a timed stretch")
            ->check(CLI::Range(2, Effort().Frames));
        parser.add_option("--levels", Length.Levels, "The levels to play for the memory's growth")
            ->check(CLI::Range(1, 10'000));
        parser.add_option("--shots", Length.ShotFolder, "The folder for pictures of the timed frames")
            ->type_name("DIR");
    }
};

void Measure(const Options& options) {
    Benchmarks benchmarks(options.Length);
    // Goes through the table, not through `Only`, which keeps the order whatever the command line
    // says: `--only memory loading` still loads first, and a name given twice runs once.
    for (const auto& [name, measure] : Groups) {
        if (options.Only.empty() || std::ranges::count(options.Only, name) > 0)
            (benchmarks.*measure)();
    }
    nlohmann::ordered_json figures;
    // Rounded to two decimals: 0.126 becomes 0.13. The ordered JSON keeps the figures in the order
    // of recording.
    for (const Figure& figure : benchmarks.Figures())
        figures[figure.Name] = std::round(figure.Value * 100) / 100;
    // Reached only when every chosen group has returned; an exception leaves no new file.
    if (!options.JsonFile.empty())
        WriteFile(options.JsonFile, figures.dump(2) + "\n");
}

int Run(int argc, char** argv) {
    Options options;
    CLI::App parser("Measures Throng's speed and memory; see docs/performance.md.", "throng-bench");
    // Applies to options added later, so it comes before `AddTo`.
    parser.option_defaults()->always_capture_default();
    options.AddTo(parser);
    // Returns from `Run` on a parsing error, and also after `--help`.
    CLI11_PARSE(parser, argc, argv);

    int errorCount = 0;
    // Declared outside the `try`, so that it also counts the error logged in the `catch`.
    const LogListener log([&](LogLevel level, std::string_view message) {
        errorCount += level == LogLevel::Error;
        if (level != LogLevel::Info)
            Log::Print(level, message);
    });
    try {
        Measure(options);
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
