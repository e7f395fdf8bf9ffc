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
        const std::optional<std::string> text = ReadFile(file);
        if (!text) {
            Log::Error("GuidMapper.Error can't find file : {}", file.string());
            return;
        }
        for (const std::string_view line : Split(*text, '\n'))
            AddLine(Trim(line));
    }

    void AddLine(std::string_view line) {
        if (line.empty())
            return;
        if (line.size() < GuidMapper::GuidLength)
            Log::Error("GuidMapper: the line '{}' is too short", line);
        else if (!Paths.emplace(line.substr(0, GuidMapper::GuidLength), line.substr(GuidMapper::GuidLength)).second)
            Log::Error("GuidMapper: the line '{}' repeats an identifier", line);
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
