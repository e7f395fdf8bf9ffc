/*
 * Turns asset identifiers into paths by way of a text file with one pair per line. GuidToAssetPath
 * and Parse both go through the engine's GuidMap, whose constructor finds and reads the file.
 * Faults in the content are reported to the engine and not thrown, so a damaged file still leaves
 * a map to search, perhaps an empty one.
 */
#include "framework/core/links/GuidMapper.h"

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Engine.h"

#include <map>

namespace throng {

namespace {

constexpr std::string_view MapFileName = "guids";

struct GuidMap {
    std::map<std::string, std::string, std::less<>> Paths;

    GuidMap() {
        const std::filesystem::path file = GuidMapper::GuidsPath();
        if (const std::optional<std::string> fault = Read(file))
            Engine::Current().ReportDamagedFile(fmt::format("{}: {}", file.string(), *fault));
    }

    /// The fault of the file as a whole, if it has one. The good lines are kept, and each kind of bad line is told
    /// once, with how many there are: a garbled file has hundreds.
    std::optional<std::string> Read(const std::filesystem::path& file) {
        // With an error code these queries don't throw; a path that cannot be examined counts as
        // missing.
        std::error_code unknown;
        if (!std::filesystem::exists(file, unknown))
            return "there is no such file among the assets; it maps the links to levels and screens";
        if (std::filesystem::is_directory(file, unknown))
            return "is a folder";
        const std::optional<std::string> text = ReadFile(file);
        if (!text)
            return "the file cannot be read";
        if (text->empty())
            return "is empty";
        BadLines tooShort{"is too short"};
        BadLines repeats{"repeats an identifier"};
        for (const std::string_view line : Split(*text, '\n')) {
            const std::string_view trimmed = Trim(line);
            if (trimmed.empty())
                continue;
            // The path begins right after the identifier, with no separator: a line of 40
            // characters gives an identifier of 32 and a path of 8. For a repeated identifier,
            // emplace keeps the first path.
            if (trimmed.size() < GuidMapper::GuidLength)
                tooShort.Add(trimmed);
            else if (!Paths.emplace(trimmed.substr(0, GuidMapper::GuidLength), trimmed.substr(GuidMapper::GuidLength))
                          .second)
                repeats.Add(trimmed);
        }
        // Told only after the loop, when the counts are complete.
        for (const BadLines* bad : {&tooShort, &repeats})
            bad->Tell(file);
        // Every line ends with one, so that a file without it has been cut short.
        return text->ends_with('\n') ? std::nullopt : std::optional<std::string>("is cut short");
    }

    struct BadLines {
        std::string_view Fault;
        std::string First;
        int Count = 0;

        void Add(std::string_view line) {
            if (Count++ == 0)
                First = line;
        }

        void Tell(const std::filesystem::path& file) const {
            if (Count > 0)
                Engine::Current().ReportDamagedFile(
                    fmt::format("{}: the line '{}' {}{}", file.string(), First, Fault,
                                Count > 1 ? fmt::format(" ({} such lines in all)", Count) : ""));
        }
    };
};

}  // namespace

std::filesystem::path GuidMapper::GuidsPath() {
    // If the file isn't found, the bare name stands in, so that Read still has a path to test and
    // to name in its report.
    return Assets().FindFile(MapFileName).value_or(MapFileName);
}

std::string GuidMapper::GuidToAssetPath(std::string_view guid) {
    const auto& paths = EngineState<GuidMap>().Paths;
    const auto found = paths.find(guid);
    return found == paths.end() ? std::string() : found->second;
}

void GuidMapper::Parse() {
    EngineState<GuidMap>();
}

}  // namespace throng
