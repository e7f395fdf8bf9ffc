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

    /// The fault of the file as a whole, if it has one; a bad line is told on its own, and the others are kept.
    std::optional<std::string> Read(const std::filesystem::path& file) {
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
        for (const std::string_view line : Split(*text, '\n'))
            AddLine(file, Trim(line));
        // Every line ends with one, so that a file without it has been cut short.
        return text->ends_with('\n') ? std::nullopt : std::optional<std::string>("is cut short");
    }

    void AddLine(const std::filesystem::path& file, std::string_view line) {
        if (line.empty())
            return;
        if (line.size() < GuidMapper::GuidLength)
            Engine::Current().ReportDamagedFile(fmt::format("{}: the line '{}' is too short", file.string(), line));
        else if (!Paths.emplace(line.substr(0, GuidMapper::GuidLength), line.substr(GuidMapper::GuidLength)).second)
            Engine::Current().ReportDamagedFile(
                fmt::format("{}: the line '{}' repeats an identifier", file.string(), line));
    }
};

}  // namespace

std::filesystem::path GuidMapper::GuidsPath() {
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
