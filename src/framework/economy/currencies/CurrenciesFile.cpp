#include "framework/economy/currencies/CurrenciesFile.h"

#include "engine/base/Log.h"
#include "framework/save/Stash.h"

namespace throng {

float CurrenciesFile::LoadBalance(std::string_view key, float defaultValue) {
    if (const std::optional<int> whole = Stash::TryLoad<int>(key, SaveFilePath)) {
        SaveBalance(key, static_cast<float>(*whole));
        Stash::SaveCache();
    }
    const float balance = Stash::Load<float>(key, SaveFilePath, defaultValue);
    if (balance >= 0 && balance <= LargestBalance)
        return balance;
    Log::Warning("The saved balance '{}' is {}, which cannot be. Starting again from {}.", key, balance, defaultValue);
    return defaultValue;
}

void CurrenciesFile::SaveBalance(std::string_view key, float balance) {
    Stash::Save(key, balance, SaveFilePath);
}

}  // namespace throng
