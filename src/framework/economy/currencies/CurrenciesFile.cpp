#include "framework/economy/currencies/CurrenciesFile.h"

#include "framework/save/Stash.h"

namespace throng {

float CurrenciesFile::LoadBalance(std::string_view key, float defaultValue) {
    if (const std::optional<int> whole = Stash::TryLoad<int>(key, SaveFilePath)) {
        SaveBalance(key, static_cast<float>(*whole));
        Stash::SaveCache();
    }
    // Any finite balance stands, a debt included: spending is not always guarded, and a restart must not forgive it.
    return Stash::Load<float>(key, SaveFilePath, defaultValue);
}

void CurrenciesFile::SaveBalance(std::string_view key, float balance) {
    Stash::Save(key, balance, SaveFilePath);
}

}  // namespace throng
