/*
 * Prints analytics to the log, with colour tags that set names apart from values. An event with
 * parameters becomes one entry: its name, then a line for each parameter.
 */
#include "framework/analytics/adapters/EditorAnalytics.h"

#include "engine/data/Formats.h"

namespace throng {

std::unique_ptr<IAnalyticsImplementation> EditorAnalyticsSettings::NewImplementation() const {
    return std::make_unique<EditorAnalyticsImplementation>();
}

void EditorAnalyticsImplementation::SendEvent(const std::string& eventName) {
    Log::Info("Send event <color=red>{}</color>", eventName);
}

void EditorAnalyticsImplementation::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    std::string lines;
    // Text is printed as it stands and other values as JSON, so a number 3 under "level" gives
    // "level : 3".
    for (const auto& [key, value] : parameters)
        lines += fmt::format("<color=cyan>{} : {}</color>\n", key, value.IsText() ? value.AsText() : ToJson(value));
    Log::Info("Send event <color=red>{}</color>\n{}", eventName, lines);
}

void EditorAnalyticsImplementation::SendAdRevenue(const AnalyticsAdRevenueInfo& info) {
    Log::Info("Send <color=red>AdRevenue</color>\n{}", info.ToString());
}

}  // namespace throng
