#pragma once

#include "game/characters/roles/CharacterImplementationBase.h"

namespace throng {

class DefaultSkinReward;
class EnemySuicideController;
class FatalitySkinReward;

/// What enemies and the boss share: they run into whom they touch, and may have a special attack of their own.
class HostileImplementation : public CharacterImplementationBase {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

private:
    void Fight(RunningCharacter& them);

    Ref<EnemySuicideController> _suicideController;  ///< Without one it starts no fights.
    Ref<FatalitySkinReward> _finalPunchSkin;
};

/// The role of an enemy on the track.
class EnemyImplementation : public HostileImplementation {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;

private:
    Ref<DefaultSkinReward> _enemySkin;
};

/// The role of the boss, who never has the crowd's colour.
class BossImplementation : public HostileImplementation {
public:
    void StartLevel() override;
};

}  // namespace throng
