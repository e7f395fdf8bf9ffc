#pragma once

#include "framework/core/values/MinMax.h"
#include "game/crowd/CrowdFormation.h"
#include "game/crowd/SteeredCrowd.h"

namespace throng {

class LevelBase;
class Rigidbody;

/// The formation crowd: the finger steers one body, the lead, and each member runs for its own slot around it.
class LevelMultiplicatorCrowdController : public SteeredCrowd {
public:
    /// The current level's crowd; null when there is no level, or its crowd is of another kind.
    static Ref<LevelMultiplicatorCrowdController> Current();

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    void StartMatch() override;
    /// Takes a slot on the character's side, and joins. Members and the dead are refused.
    void RecruitCharacter(RunningCharacter& character, bool isInitialize) override;
    void AddCharacterToCrowd(RunningCharacter& character, bool isInitialize) override;
    void RecalculateCrowdCapacity() override;

    void AddCharactersCountFromGate(int count, float finalScale, bool shouldShowEffect);
    void AddCharactersCountFromDivide(int count, MinMaxFloat jumpHeight, float jumpTime, float finalScale);
    /// Takes the newest members first.
    void RemoveCharacters(int count, bool shouldShowEffect);

    /// Moves the lead on, if need be, so that a member that has been carried ahead does not run back to its slot.
    void BringLeadUpTo(const RunningCharacter& member);
    void SetFightMode(bool isActive);
    void SetUniteMode(bool isActive);
    /// Whether it can be steered.
    void SetActive(bool isActive);
    void StopCharacters() override;

    Ref<Rigidbody> CrowdLead() const { return _crowdLead; }
    const CrowdFormation& Formation() const { return _formation; }
    int StartCharacterCount() const { return _startCharacterCount; }
    /// Gates add members up to this.
    int MostMembers() const { return _mostMembers; }
    Vector3 CalculateCharacterPositionOfCenter(int index) const { return _formation.Offset(index); }

private:
    bool IsSteerable() const override { return _isActive; }
    void MoveCrowd(const NewInputInfo& info) override;
    void CatchUp(float seconds) override;
    void MoveCrowdLead(const MoveInfo& moveInfo);
    Vector3 GetCrowdVelocity(RunningCharacter& member, Vector3 leadPosition) const;
    bool IsBlocked(Vector3 position, Vector3 direction) const;

    void StockMembers() const;
    /// Up to the most members: a wild gate would otherwise bring the game to a halt.
    int RoomFor(int count) const;
    Ref<RunningCharacter> SpawnCharacter(SceneObject& parent, float finalScale);
    Ref<RunningCharacter> NearestMember(Vector3 point) const;
    void OnCharacterKilled(RunningCharacter& character) override;

    Ref<Rigidbody> _crowdLead;
    float _moveSpeedLead = 1;
    float _sideSpeedLead = 0.45f;  ///< For each pixel that the finger is ahead.
    float _speedCrowd = 5;
    float _sideSpeedCrowd = 5;
    LayerMask _hitWallLayers;
    LayerMask _hitCharacterLayers;
    float _raycastDistance = 0;
    float _raycastHeight = 0.5f;  ///< At the feet, a probe would pass under the round end of a member.

    CrowdFormation _formation;
    Ref<RunningCharacter> _characterPrefab;
    Ref<SceneObject> _crowdSpawnRoot;
    int _startCharacterCount = 1;
    /// Beyond the formation's slots, members join without a place of their own, and the frames slow down.
    int _mostMembers = 1000;
    float _characterSpawnScale = 1;
    int _maxGateSpawnEffectsAtGate = 5;

    Ref<LevelBase> _level;
    MinMaxFloat _borders;
    MinMaxFloat _bordersPhantom;  ///< How far the lead may stray before it is put back on the border.
    bool _isActive = false;
    bool _isUniteMode = false;
};

}  // namespace throng
