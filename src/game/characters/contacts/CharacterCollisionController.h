#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "framework/core/Lifecycle.h"
#include "game/characters/CharacterTeam.h"
#include "game/characters/contacts/ChartacterCollisionState.h"

#include <vector>

namespace throng {

class RecruitTriggerEntity;
class RunningCharacter;

/// Sorts what a character touches into track triggers, other characters and walls.
class CharacterCollisionController : public Component, public IFullInititable {
public:
    /// Gives the other character.
    Event<RunningCharacter&> OnCollisionWithCharacter;
    /// Gives this character, and whether the contact begins.
    Event<RunningCharacter&, bool> OnCollisionWithWall;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    ChartacterCollisionState CharacterCollisionState() const { return _currentCharacterCollisionState; }
    void SetCharacterCollisionState(ChartacterCollisionState state);

    Ref<RunningCharacter> Character() const { return _character; }
    Ref<RecruitTriggerEntity> RecruitTrigger() const { return _recruitTrigger; }
    Ref<RecruitTriggerEntity> CollisionTrigger() const { return _collisionTrigger; }

private:
    void EnterTrackTrigger(Collider& other);
    void MeetCharacter(Collider& other);
    void PartFromCharacter(Collider& other);
    void PassOnRecruits(CharacterTeam team);

    Ref<RunningCharacter> _character;
    Ref<RecruitTriggerEntity> _recruitTrigger;
    Ref<RecruitTriggerEntity> _collisionTrigger;

    ChartacterCollisionState _currentCharacterCollisionState = ChartacterCollisionState::Default;
    std::vector<Ref<RunningCharacter>> _charactersReadyToRecruit;  ///< The neutral figures that touch this neutral one.
};

}  // namespace throng
