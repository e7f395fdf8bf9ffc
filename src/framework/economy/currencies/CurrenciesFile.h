#pragma once

#include <string_view>

namespace throng {

/// The save file that holds every balance.
namespace CurrenciesFile {

/// The first letter is the Cyrillic Es, not a Latin C. Existing saves depend on it.
inline constexpr std::string_view SaveFilePath = "\u0421urrenciesData.stash";

/// Beyond this a balance, a float, no longer holds every whole number, so that a coin more or less is lost.
inline constexpr double LargestBalance = 16'777'216;

/// A balance stored as an integer is rewritten as a float at once. One that a balance cannot hold (not a number,
/// below 0, or beyond LargestBalance) is logged once and gives the default, which is saved in its place.
float LoadBalance(std::string_view key, float defaultValue);
void SaveBalance(std::string_view key, float balance);

}  // namespace CurrenciesFile

}  // namespace throng
