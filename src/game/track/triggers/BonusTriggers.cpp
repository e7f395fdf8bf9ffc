/*
 * Gives the player's team its pickups. Each handler calls its base first, so the shared effect is
 * spawned before the reward is granted: a boost, keys or coins. The key pickup alone also looks at
 * the level as it starts, and hides itself if a key is already recorded as collected.
 */
#include "game/track/triggers/BonusTriggers.h"

#include "framework/economy/PriceField.h"
#include "framework/economy/currencies/Currencies.h"
#include "framework/effects/EffectSpawner.h"
#include "game/level/LevelBase.h"

namespace throng {

void BonusTrigger::Describe(Fields& fields) {
    TriggerBase::Describe(fields);
    fields("triggerEffect", _triggerEffect);
}

void BonusTrigger::PlayerTeamTrigger(RunningCharacter& character) {
    TriggerBase::PlayerTeamTrigger(character);
    EffectsUtils::Spawn(_triggerEffect);
}

void BoostTrigger::Describe(Fields& fields) {
    BonusTrigger::Describe(fields);
    fields("boostDuration", _boostDuration);
}

void BoostTrigger::PlayerTeamTrigger(RunningCharacter& character) {
    BonusTrigger::PlayerTeamTrigger(character);
    // The duration belongs to the pickup, so two pickups in one level can boost for different
    // times.
    LevelBase::Current()->ActivateBoost(_boostDuration);
}

void KeyCurrencyTrigger::Describe(Fields& fields) {
    BonusTrigger::Describe(fields);
    DescribePrice(fields, "addAmount", _addAmount);
}

void KeyCurrencyTrigger::Start() {
    BonusTrigger::Start();
    // With no current level the pickup stays on show.
    if (const Ref<LevelBase> level = LevelBase::Current(); level && level->GetLastLevelInfo().IsKeyCollected)
        Object().SetActive(false);
}

void KeyCurrencyTrigger::PlayerTeamTrigger(RunningCharacter& character) {
    BonusTrigger::PlayerTeamTrigger(character);
    // Marks the key as collected on the level, separately from the balance, which the next line
    // raises.
    LevelBase::Current()->SetKeyCollected(true);
    KeysCurrencyHandler::Instance().AddResource(static_cast<float>(_addAmount));
}

void MainCurrencyTrigger::Describe(Fields& fields) {
    BonusTrigger::Describe(fields);
    DescribePrice(fields, "moneyAmount", _moneyAmount);
}

void MainCurrencyTrigger::PlayerTeamTrigger(RunningCharacter& character) {
    BonusTrigger::PlayerTeamTrigger(character);
    // The amount is a whole number until this cast; a float holds those exactly up to 16,777,216.
    MainMoneyHandler::Instance().AddResource(static_cast<float>(_moneyAmount));
}

}  // namespace throng
