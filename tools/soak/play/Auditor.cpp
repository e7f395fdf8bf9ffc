/*
 * Event handlers only queue what a frame brought, and AfterFrame settles the queues once the frame
 * is over. Coins are matched with the oldest waiting chest first, then with the level's result or
 * a finished video; keys go to a chest or to the level's one key. Each of these is used up by the
 * payment it explains, so a second payment finds nothing and fails. FollowLevel starts the level's
 * account anew when another level becomes current.
 */
#include "soak/play/Auditor.h"

#include "engine/scene/Objects.h"
#include "engine/scene/Time.h"
#include "framework/ads/adapters/MediationSdk.h"
#include "framework/chests/ChestRoomManager.h"
#include "framework/economy/currencies/Currencies.h"
#include "framework/economy/rewards/RewardSO.h"
#include "framework/levels/statistics/StatisticsManager.h"
#include "game/level/LevelBase.h"
#include "soak/SavedGame.h"
#include "soak/Trial.h"

namespace throng {

namespace {

// How long a chest may wait for its payment: one opened at 100 is dropped once the time passes
// 110.
constexpr double LongestFlightSeconds = 10;

int Wins() {
    return StatisticsManager::Instance().FullCompletedLevelsCount();
}

bool IsRunning(const Ref<LevelBase>& level) {
    const LevelState state = level ? level->CurrentBaseLevelState() : LevelState::None;
    return state == LevelState::Match || state == LevelState::PreFinish;
}

bool IsDecided(LevelState state) {
    return state == LevelState::FinishedWin || state == LevelState::FinishedLose;
}

}  // namespace

Auditor::Auditor(Trial& trial) : _trial(trial) {
    MainMoneyHandler::Instance().UpdateBalance += Bind(this, [this](CurrencyUpdateData change) {
        // The level's state is read as the balance changes, since it may have moved on by the time
        // the payment is settled.
        if (change.newBalance > change.oldBalance && !IsRunning(_level))
            _payments.push_back(change.newBalance - change.oldBalance);
    });
    KeysCurrencyHandler::Instance().UpdateBalance += Bind(this, [this](CurrencyUpdateData change) {
        if (change.newBalance > change.oldBalance)
            _keyPayments.emplace_back(change.newBalance - change.oldBalance, IsRunning(_level));
    });
    ChestRoomManager::Instance().OnOpenSlotEvent += Bind(this, [this](Ref<RewardSO> reward) {
        _trial.Count("chests opened");
        if (reward && reward->RewardType() == RewardTypes::CurrencyMain)
            _unpaidChests.push_back(Time::Now());
        else if (reward && reward->RewardType() == RewardTypes::Key)
            _unpaidKeyChests.push_back(Time::Now());
    });
    FindComponent<MediationSdk>()->Rewarded.OnRewardReceived += Bind(this, [this] { _hasVideoEnded = true; });
    FollowLevel();
}

void Auditor::AfterFrame() {
    if (_hasVideoEnded)
        _trial.Count("videos watched");
    for (const float payment : std::exchange(_payments, {}))
        Settle(payment);
    for (const auto [payment, isPickedUp] : std::exchange(_keyPayments, {}))
        SettleKey(payment, isPickedUp);
    // A video explains coins only in the frame in which it ends, so this comes after they are
    // settled.
    _hasVideoEnded = false;
    for (std::deque<double>* chests : {&_unpaidChests, &_unpaidKeyChests})
        std::erase_if(*chests, [](double opened) { return Time::Now() > opened + LongestFlightSeconds; });

    // With 5 wins before the level, 6 pass and 7 throw. FollowLevel must come later, as a new
    // level would move the baseline to 7 and hide the extra win.
    Expect(Wins() <= _winsBeforeLevel + 1, "one level was counted as {} wins", Wins() - _winsBeforeLevel);
    ExpectSoundBalances();
    FollowLevel();
}

void Auditor::FollowLevel() {
    const Ref<LevelBase> level = LevelBase::Current();
    if (!level || level == _level)
        return;
    _level = level;
    _winsBeforeLevel = Wins();
    _isResultPaid = false;
    _isKeyPaid = false;
}

void Auditor::Settle(float payment) {
    _trial.Count("payments audited");
    if (!_unpaidChests.empty()) {
        _unpaidChests.pop_front();
        return;
    }
    // A video on the result screen multiplies that reward and earns no other. Paying may have ended the level.
    const bool isForResult = !_level || IsDecided(_level->CurrentBaseLevelState());
    // The first payment for a result finds the flag false and sets it; the next finds it true and
    // fails.
    const bool isEarned = isForResult ? !std::exchange(_isResultPaid, true) : std::exchange(_hasVideoEnded, false);
    Expect(isEarned, "{} coins were paid {}", payment,
           isForResult ? "for a result that was paid already" : "for nothing");
}

void Auditor::SettleKey(float payment, bool isPickedUp) {
    _trial.Count("key payments audited");
    if (!isPickedUp && !_unpaidKeyChests.empty()) {
        _unpaidKeyChests.pop_front();
        return;
    }
    // Evaluated left to right, so the key is marked as paid only if one was collected in a run.
    const bool isEarned = isPickedUp && _level->GetLastLevelInfo().IsKeyCollected && !std::exchange(_isKeyPaid, true);
    Expect(isEarned, "{} keys were paid {}", payment,
           isPickedUp ? "for a key that was paid already" : "outside a run, with no chest to earn them");
}

}  // namespace throng
