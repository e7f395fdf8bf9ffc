#pragma once

#include "engine/device/SaveFiles.h"
#include "framework/analytics/IAnalyticsImplementation.h"

#include <filesystem>

namespace throng {

/// Where the analytics stand-ins put what a real service would be sent: one JSON object a line, in the save folder.
/// Nothing leaves the machine.
namespace AnalyticsJournal {

/// The save files know its name, and never take it for one of theirs.
inline constexpr std::string_view FileName = SaveFiles::JournalFile;
/// Past this size the older half of the file is dropped.
inline constexpr std::size_t MaximumBytes = 512 * 1024;

std::string MakeLine(std::string_view service, std::string_view event, const AnalyticsParameters& parameters = {});
/// A disk that refuses the lines loses them; that must not disturb the game.
void Append(std::string_view lines);

}  // namespace AnalyticsJournal

}  // namespace throng
