#pragma once

#include <string_view>

namespace throng {

/// The save file that holds every balance.
namespace CurrenciesFile {

/// The first letter is the Cyrillic Es, not a Latin C. Existing saves depend on it.
inline constexpr std::string_view SaveFilePath = "\u0421urrenciesData.stash";

/// A balance stored as an integer is rewritten as a float at once. One that cannot be read as a finite number is
/// logged and gives the default.
float LoadBalance(std::string_view key, float defaultValue);
void SaveBalance(std::string_view key, float balance);

}  // namespace CurrenciesFile

}  // namespace throng
