#include "framework/economy/currencies/CurrenciesFile.h"

#include "engine/base/Log.h"
#include "framework/save/Stash.h"

namespace throng {

float CurrenciesFile::LoadBalance(std::string_view key, float defaultValue) {
    // Read as wide as a number can be, so that one that a balance cannot hold is told before it is narrowed.
    std::optional<double> stored = Stash::TryLoad<double>(key, SaveFilePath);
    const std::optional<std::int64_t> whole = stored ? std::nullopt : Stash::TryLoad<std::int64_t>(key, SaveFilePath);
    if (whole)
        stored = static_cast<double>(*whole);
    // Missing, or of another type, which is logged.
    if (!stored)
        return Stash::Load<float>(key, SaveFilePath, defaultValue);
    if (*stored < 0 || *stored > LargestBalance) {
        Log::Warning(
            "Stash: the balance '{}' in {} is {}, which a balance cannot hold: it is from 0 to {}. Its default, "
            "{}, is used, and saved in its place.",
            key, SaveFilePath, *stored, LargestBalance, defaultValue);
        SaveBalance(key, defaultValue);
        return defaultValue;
    }
    const auto balance = static_cast<float>(*stored);
    if (whole) {
        SaveBalance(key, balance);
        Stash::SaveCache();
    }
    return balance;
}

void CurrenciesFile::SaveBalance(std::string_view key, float balance) {
    Stash::Save(key, balance, SaveFilePath);
}

}  // namespace throng
