#include "game/level/OwedResultReward.h"

#include "engine/base/Log.h"
#include "framework/economy/currencies/Currencies.h"
#include "framework/economy/currencies/CurrenciesFile.h"
#include "framework/economy/rewards/CurrencyRewards.h"
#include "framework/levels/statistics/StatisticsManager.h"
#include "framework/save/SavedValue.h"
#include "framework/startup/GameManager.h"
#include "game/level/LevelBase.h"
#include "game/settings/GameSettings.h"

#include <cmath>

namespace throng {

namespace {

constexpr std::string_view SaveKey = "owed_result_reward";

struct Debt {
    int Result = 0;
    float Coins = 0;

    void Describe(Fields& fields) {
        fields("result", Result);
        fields("coins", Coins);
    }
};

/// The debt is kept with the balances, in their file: a payment and the clearing of its debt are then one version of
/// one file, and no mix of files that come back from their backups can hold a paid result that still owes.
constexpr std::string_view DebtFile = CurrenciesFile::SaveFilePath;

/// Where saves made before kept the debt. It is read while the balances' file holds none, and cleared with the first
/// payment.
Debt LoadOld() {
    return Stash::Load(SaveKey, Debt{});
}

Debt Load() {
    return Stash::Load(SaveKey, DebtFile, LoadOld());
}

/// The balance is otherwise saved a few seconds later, and a kill in between would lose the payment or make its debt
/// pay again at the next start.
void ClearWithBalance() {
    Stash::Save(SaveKey, Debt{}, DebtFile);
    if (LoadOld().Result != 0)
        Stash::Save(SaveKey, Debt{});
    MainMoneyHandler::Instance().SaveData();
}

bool IsPayable(float coins) {
    return std::isfinite(coins) && coins >= 0 && coins <= SavedCounter::Limit;
}

}  // namespace

namespace OwedResultReward {

Ref<MainCurrencyRewardSO> RewardOf(const LevelBase& level, bool isWin) {
    const GameSettings& settings = *GameManager::Instance()->GetConfig<GameSettings>();
    if (!isWin)
        return settings.LoseReward;
    return level.IsNormalLevel() ? settings.WinReward : settings.BonusWinReward;
}

void Owe(const LevelBase& level, bool isWin) {
    PayLeftOver();
    const Ref<MainCurrencyRewardSO> reward = RewardOf(level, isWin);
    if (!reward)
        return;
    Stash::Save(SaveKey,
                Debt{.Result = StatisticsManager::Instance().BattlesCount.Get(),
                     .Coins = reward->AmountToAddTimes(level.CoinsMultiplier())},
                DebtFile);
}

int OwedResult() {
    return Load().Result;
}

float OwedCoins() {
    return Load().Coins;
}

bool Pay(int result, MainCurrencyRewardSO& reward) {
    if (result == 0 || OwedResult() != result)
        return false;
    reward.Collect();
    ClearWithBalance();
    return true;
}

void PayLeftOver() {
    const Debt debt = Load();
    if (debt.Result == 0)
        return;
    if (IsPayable(debt.Coins))
        MainMoneyHandler::Instance().AddResource(debt.Coins);
    else
        Log::Warning("Stash: the reward owed to result {} is {} coins, which cannot be. It is not paid.", debt.Result,
                     debt.Coins);
    ClearWithBalance();
}

}  // namespace OwedResultReward

}  // namespace throng
