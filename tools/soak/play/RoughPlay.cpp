#include "framework/economy/currencies/Currencies.h"
#include "game/level/LevelBase.h"
#include "game/level/OwedResultReward.h"
#include "playtest/player/Playthrough.h"
#include "soak/Complaints.h"
#include "soak/Runs.h"
#include "soak/SavedGame.h"
#include "soak/Trial.h"
#include "soak/play/Auditor.h"
#include "soak/play/Mischief.h"

namespace throng {

namespace {

constexpr int MostLevelsInASitting = 12;

/// The coins of a game that has been closed: its balance, and what a result still owes, which the next start pays.
double CoinsAtClose() {
    return MainMoneyHandler::Instance().Balance() + OwedResultReward::OwedCoins();
}

/// The coins that the sitting before left, if any, must come back at the first menu: none lost, none paid twice.
void PlaySitting(Trial& trial, Session& session, int levels, const Complaints& complaints,
                 std::optional<double> coinsBefore) {
    Playthrough playthrough(session, {.Kind = PlayerKind::Random, .Attempts = levels});
    playthrough.OnAttemptEnded = [&](const Attempt& attempt) {
        trial.Note(Summarize(attempt));
        trial.Count("levels");
        trial.Count(fmt::format("levels {}", attempt.IsWin ? "won at a " + attempt.Finish + " finish" : "lost"));
    };
    Mischief mischief(trial, session.GetDevice());
    std::optional<Auditor> auditor;
    while (!playthrough.IsOver()) {
        if (!mischief.IsHoldingPlayerBack())
            playthrough.BeforeFrame();
        Engine::Current().RunFrame(mischief.Strike());
        complaints.ExpectNoErrors();
        playthrough.AfterFrame();
        if (auditor)
            auditor->AfterFrame();
        else if (LevelBase::Current()) {
            auditor.emplace(trial);
            const double coins = MainMoneyHandler::Instance().Balance();
            Expect(!coinsBefore || coins == *coinsBefore, "{} coins after a restart, where the game closed with {}",
                   coins, coinsBefore.value_or(0));
        }
    }
}

}  // namespace

void PlayRoughly(Trial& trial, int levels) {
    const Complaints complaints;
    Session session(SessionOver(trial.PathOf("saves"), trial.Seed()));
    std::optional<double> coins;
    while (levels > 0) {
        const int sitting = std::min(levels, trial.Dice().Range(2, MostLevelsInASitting + 1));
        PlaySitting(trial, session, sitting, complaints, coins);
        coins = CoinsAtClose();
        levels -= sitting;
        session.Restart();
        trial.Count("restarts");
    }
    complaints.ExpectNoErrors();
}

}  // namespace throng
