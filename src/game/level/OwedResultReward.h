#pragma once

#include "engine/base/Ref.h"

namespace throng {

class LevelBase;
class MainCurrencyRewardSO;

/// The coins that a level's result owes, from its finish until the result screen pays them. The debt is saved with the
/// finish, so that a game closed during the finish or on the result screen pays it at its next start. A payment and
/// the clearing of its debt are always saved in one pass, and in the balances' own file, so that neither a kill nor
/// a mix of files restored from their backups can make a result pay twice.
namespace OwedResultReward {

/// What a result pays when the player moves on: the reward of a win on a normal or a bonus level, or of a loss.
Ref<MainCurrencyRewardSO> RewardOf(const LevelBase& level, bool isWin);
/// Saves what the result just decided owes: its reward times the level's coin multiplier. A debt left over from an
/// earlier result is paid first.
void Owe(const LevelBase& level, bool isWin);
/// The result that is owed, by the number of battles fought at its finish; 0 when nothing is owed.
int OwedResult();
/// What the owed result will pay when the player moves on without a video.
float OwedCoins();
/// Collects the reward, multiplied as it is to pay, for the result owed, and clears the debt in the same save pass.
/// Pays nothing, and says false, when that result is not the one owed (it has been paid).
bool Pay(int result, MainCurrencyRewardSO& reward);
/// Pays, at start, what the result before the last close still owed.
void PayLeftOver();

}  // namespace OwedResultReward

}  // namespace throng
