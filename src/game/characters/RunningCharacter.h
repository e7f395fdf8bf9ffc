#pragma once

#include "framework/core/values/MinMax.h"
#include "game/characters/CharacterBase.h"
#include "game/characters/contacts/ChartacterCollisionState.h"

#include <memory>
#include <vector>

namespace throng {

class CharacterCollisionController;
class CharacterImplementationBase;
class CharacterTeamController;
class CharacterVisualController;
class CrowdElement;
class IdleCard;
class ObjectSkinInfo;

/// A character with contacts, a role and looks: a crowd's member, a neutral figure, an enemy or the boss.
class RunningCharacter : public CharacterBase {
public:
    Event<RunningCharacter&> OnCharacterKilled;
    /// Gives the figure that this one has touched.
    Event<RunningCharacter&> OnRecruitNewCharacter;

    /// Whether a wall, or a member that is stuck itself, bars the way to its slot. Only its crowd uses it.
    bool IsStuck = false;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void StartLevel() override;
    using CharacterBase::KillCharacter;
    void KillCharacter() override;

    void RecruitCharacter(RunningCharacter& character) { OnRecruitNewCharacter.Raise(character); }
    void SetCharacterCollision(ChartacterCollisionState state);

    void PlayUpgradeEffect(const IdleCard& card);
    /// Pops up at the nearest member and slides to its own place.
    void GateSpawnEffect(float endScale, RunningCharacter& nearestCharacter);
    void PlayGateSpawnParticleEffect();
    /// Pops up at the nearest member and jumps to its own place.
    void DivideSpawnEffect(float endScale, RunningCharacter& nearestCharacter, MinMaxFloat jumpHeight, float jumpTime);
    void GateUnrecruitEffect();

    Ref<CharacterVisualController> VisualController() const { return _visualController; }
    Ref<CharacterCollisionController> GetCharacterCollisionController() const { return _characterCollisionController; }
    /// Whether an enemy has picked it as its victim.
    bool OnSucideMode() const { return _onSucideMode; }
    void SetOnSucideMode(bool isPicked) { _onSucideMode = isPicked; }
    /// Its slot in the formation, or null.
    Ref<CrowdElement> GetCrowdElement() const { return _crowdElement; }
    void SetCrowdElement(Ref<CrowdElement> element) { _crowdElement = element; }

protected:
    void ApplyColorType(CharacterColorType type) override;
    void ApplyNewTeam(CharacterTeam team) override;

private:
    Ref<CharacterCollisionController> _characterCollisionController;
    Ref<CharacterTeamController> _characterTeamController;
    std::vector<std::shared_ptr<ObjectSkinInfo>> _defaultSkinInfos;
    Ref<CharacterImplementationBase> _characterImplementation;
    Ref<CharacterVisualController> _visualController;
    Ref<EffectSpawner> _upgradeEffect;
    Ref<EffectSpawner> _gateSpawnEffect;
    Ref<EffectSpawner> _gateUnrecruitEffect;

    Ref<CrowdElement> _crowdElement;
    bool _isDisposed = false;
    bool _onSucideMode = false;
};

}  // namespace throng
