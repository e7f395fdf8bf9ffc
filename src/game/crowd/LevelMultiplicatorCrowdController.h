#pragma once

#include "framework/core/values/MinMax.h"
#include "game/characters/CharacterTeam.h"
#include "game/crowd/CrowdBase.h"
#include "game/crowd/CrowdFormation.h"
#include "game/crowd/MoveSettings.h"
#include "game/crowd/RecruitFeedback.h"

namespace throng {

class LevelBase;
class Rigidbody;
struct MoveInfo;
struct NewInputInfo;

/// The formation crowd: the finger steers one body, the lead, and each member runs for its own slot around it.
class LevelMultiplicatorCrowdController : public CrowdBase {
public:
    /// The current level's crowd; null when there is no level, or its crowd is of another kind.
    static Ref<LevelMultiplicatorCrowdController> Current();

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    void SetStartCharacters(const Members& characters) override { _startCharacters = characters; }
    void StartMatch() override;
    /// Takes a slot on the character's side, and joins. Members and the dead are refused.
    void RecruitCharacter(RunningCharacter& character, bool isInitialize);
    void AddCharacterToCrowd(RunningCharacter& character, bool isInitialize) override;
    void UnRecruitCharacter(RunningCharacter& character, bool shouldChangeTeam) override;
    void RecalculateCrowdCapacity() override;

    void AddCharactersCountFromGate(int count, float finalScale, bool shouldShowEffect);
    void AddCharactersCountFromDivide(int count, MinMaxFloat jumpHeight, float jumpTime, float finalScale);
    /// Takes the newest members first.
    void RemoveCharacters(int count, bool shouldShowEffect);

    void SwitchBoostActivity(bool isActive) override;
    void SetFightMode(bool isActive);
    void SetUniteMode(bool isActive);
    /// Whether it can be steered.
    void SetActive(bool isActive);
    void StopCharacters();

    /// Reads the "Speed" card again.
    void RefreshDefaultMovingSpeed();
    void RefreshCurrentMovingSpeed();
    float CurrentMoveSpeed() const { return _currentMoveSpeed; }
    float DefaultMovingSpeed() const { return _defaultMovingSpeed; }
    /// Whether it runs without a finger.
    bool IsAutoRun() const { return _isAutoRun; }

    Ref<Rigidbody> CrowdLead() const { return _crowdLead; }
    const CrowdFormation& Formation() const { return _formation; }
    Vector3 CalculateCharacterPositionOfCenter(int index) const { return _formation.Offset(index); }

private:
    void Update() override;
    void FixedUpdate() override;

    void StartInput();
    void StopInput();
    void OnDrag(const NewInputInfo& info);
    void OnPointerUp();
    void MoveCrowd(const NewInputInfo& info);
    void MoveCrowdLead(const MoveInfo& moveInfo);
    Vector3 GetCrowdVelocity(RunningCharacter& member, Vector3 leadPosition) const;
    bool IsBlocked(Vector3 position, Vector3 direction) const;

    void GatherStartMembers();
    void ApplyStartCharactersTeam(CharacterTeam team);
    Ref<RunningCharacter> SpawnCharacter(SceneObject& parent, float finalScale);
    Ref<RunningCharacter> NearestMember(Vector3 point) const;
    bool CanJoin(const RunningCharacter& character, bool isInitialize) const;
    void PullCameraBack();
    void OnRecruitNewCharacter(RunningCharacter& character) { RecruitCharacter(character, /*isInitialize=*/false); }
    void OnCharacterKilled(RunningCharacter& character);

    Ref<Rigidbody> _crowdLead;
    float _boostMovingSpeed = 0;  ///< In the units of the "Speed" card.
    float _moveSpeedLead = 1;
    float _sideSpeedLead = 0.45f;  ///< For each pixel that the finger is ahead.
    float _speedCrowd = 5;
    float _sideSpeedCrowd = 5;
    MoveSettings _moveSettings;
    LayerMask _hitWallLayers;
    LayerMask _hitCharacterLayers;
    float _raycastDistance = 0;

    CrowdFormation _formation;
    Ref<RunningCharacter> _characterPrefab;
    Ref<SceneObject> _crowdSpawnRoot;
    int _startCharacterCount = 1;
    float _characterSpawnScale = 1;
    int _maxGateSpawnEffectsAtGate = 5;
    float _cameraOffsetPerCharacter = 0;
    RecruitFeedback _recruitFeedback;

    Ref<LevelBase> _level;
    RoutineHandle _neutralLook;
    MinMaxFloat _borders;
    MinMaxFloat _bordersPhantom;  ///< How far the lead may stray before it is put back on the border.
    float _defaultMovingSpeed = 0;
    float _currentMoveSpeed = 0;
    bool _isAutoRun = false;
    bool _isActive = false;
    bool _isUniteMode = false;
};

}  // namespace throng
