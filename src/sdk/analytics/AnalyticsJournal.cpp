#include "sdk/analytics/AnalyticsJournal.h"

#include "engine/base/Files.h"
#include "engine/data/Formats.h"
#include "engine/device/Device.h"
#include "engine/scene/Engine.h"

#include <fstream>

namespace throng {

namespace AnalyticsJournal {
namespace {

void DropOlderHalf(const std::filesystem::path& file) {
    const std::string text = ReadFile(file).value_or("");
    const std::size_t cut = text.find('\n', text.size() - std::min(text.size(), MaximumBytes / 2));
    std::ofstream(file, std::ios::binary) << (cut == std::string::npos ? "" : text.substr(cut + 1));
}

}  // namespace

std::string MakeLine(std::string_view service, std::string_view event, const AnalyticsParameters& parameters) {
    DataNode values = DataNode::Map();
    for (const auto& [key, value] : parameters)
        values.Set(key, value);
    DataNode line = DataNode::Map();
    line.Set("time", FormatDateTime(CurrentDevice().UtcNow()));
    line.Set("service", std::string(service));
    line.Set("event", std::string(event));
    line.Set("parameters", std::move(values));
    return ToJson(line) + "\n";
}

void Append(std::string_view lines) {
    if (lines.empty())
        return;
    const std::filesystem::path file = CurrentDevice().Saves().PathOf(FileName);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (const auto size = std::filesystem::file_size(file, error); !error && size + lines.size() > MaximumBytes)
        DropOlderHalf(file);
    std::ofstream(file, std::ios::app | std::ios::binary) << lines;
}

}  // namespace AnalyticsJournal

}  // namespace throng
