/*
 * Times a start of the game in a child process and brings the figures back through a JSON file.
 * `TimeFirstStart` spawns the running executable with an empty folder as shader cache, waits for
 * it to end and reads the file. The reader and `WriteStartTimes` share the JSON keys, so a key
 * must change in both.
 */
#include "bench/FirstStart.h"

#include "bench/Meters.h"
#include "engine/base/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace throng {

namespace {

constexpr std::string_view CacheVariable = "MESA_SHADER_CACHE_DIR";

/// This process's environment, with the shader cache moved to `cache`.
std::vector<std::string> EnvironmentWithCache(const std::filesystem::path& cache) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        // An inherited setting is dropped, so that the one added below is the only one of its
        // name. The "=" in the prefix keeps a variable whose longer name merely begins alike.
        if (!std::string_view(*variable).starts_with(fmt::format("{}=", CacheVariable)))
            variables.emplace_back(*variable);
    }
    variables.push_back(fmt::format("{}={}", CacheVariable, cache.string()));
    return variables;
}

// The pointers lead into `strings`, which must stay alive and unchanged while they are used. The
// null at the end is how `posix_spawn` finds the end of the list.
std::vector<char*> PointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& string : strings)
        pointers.push_back(string.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

StartTimes TimeFirstStart() {
    const TemporaryFolder cache;
    const TemporaryFolder output;
    const std::filesystem::path file = output.Path() / "start.json";
    std::vector<std::string> arguments{"throng-bench", "--first-start", file.string()};
    std::vector<std::string> environment = EnvironmentWithCache(cache.Path());

    // Text still buffered here would otherwise appear after what the child prints.
    std::fflush(nullptr);
    // Read before the spawn, so that starting the process counts too. Processes share the
    // monotonic clock: a start at 5000 ms and a menu at 6200 ms give 1200 ms.
    const double start = Cost::Now().Wall;
    pid_t child = 0;
    // `posix_spawn` returns its error instead of setting `errno`.
    if (const int error = posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, PointersTo(arguments).data(),
                                      PointersTo(environment).data()))
        throw std::runtime_error(fmt::format("cannot start a fresh copy of the benchmark: {}", std::strerror(error)));
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit status, so `WIFEXITED` is asked first.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS)
        throw std::runtime_error("the first start failed");

    // A file that cannot be read becomes a JSON null, on which `at` throws, rather than times of
    // zero.
    const nlohmann::json times = nlohmann::json::parse(ReadFile(file).value_or("null"));
    // The file holds the clock's reading, but the result counts from `start`.
    return {.MenuAt = times.at("menuAt").get<double>() - start,
            .Waiting = times.at("waiting").get<double>(),
            .ThreadWork = times.at("threadWork").get<double>(),
            .WorstFrame = times.at("worstFrame").get<double>(),
            .WorstDrawing = times.at("worstDrawing").get<double>(),
            .WorstPicture = times.at("worstPicture").get<int>(),
            .Pictures = times.at("pictures").get<int>()};
}

std::string StartTimes::WorstFrameDetail() const {
    return fmt::format("the longest, up to picture {} of {}, was {:.0f} ms of the game's frame and {:.0f} of drawing",
                       WorstPicture, Pictures, WorstFrame - WorstDrawing, WorstDrawing);
}

void WriteStartTimes(const StartTimes& times, const std::filesystem::path& file) {
    const nlohmann::json json{
        {"menuAt", times.MenuAt},         {"waiting", times.Waiting},           {"threadWork", times.ThreadWork},
        {"worstFrame", times.WorstFrame}, {"worstDrawing", times.WorstDrawing}, {"worstPicture", times.WorstPicture},
        {"pictures", times.Pictures}};
    WriteFile(file, json.dump());
}

}  // namespace throng
