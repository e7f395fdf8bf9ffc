#pragma once

#include "game/track/TriggerBase.h"

namespace throng {

class EffectSpawner;

/// A pickup.
class BonusTrigger : public TriggerBase {
public:
    void Describe(Fields& fields) override;
    void PlayerTeamTrigger(RunningCharacter& character) override;

private:
    Ref<EffectSpawner> _triggerEffect;
};

/// Starts the level's boost.
class BoostTrigger : public BonusTrigger {
public:
    void Describe(Fields& fields) override;
    void PlayerTeamTrigger(RunningCharacter& character) override;
    float BoostDuration() const { return _boostDuration; }

private:
    float _boostDuration = 0;
};

/// Gives keys. Once taken, none is offered again until a level has been won.
class KeyCurrencyTrigger : public BonusTrigger {
public:
    void Describe(Fields& fields) override;
    void PlayerTeamTrigger(RunningCharacter& character) override;

private:
    void Start() override;

    int _addAmount = 0;
};

/// Gives coins.
class MainCurrencyTrigger : public BonusTrigger {
public:
    void Describe(Fields& fields) override;
    void PlayerTeamTrigger(RunningCharacter& character) override;

private:
    int _moneyAmount = 0;
};

}  // namespace throng
