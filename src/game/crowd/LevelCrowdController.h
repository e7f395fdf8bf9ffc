#pragma once

#include "game/characters/CharacterTeam.h"
#include "game/crowd/CrowdBase.h"
#include "game/crowd/MoveSettings.h"
#include "game/crowd/RecruitFeedback.h"

namespace throng {

struct NewInputInfo;

/// The contact crowd: it has no lead and no slots, all members get one velocity, and they join only by touch.
class LevelCrowdController : public CrowdBase {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    void SetStartCharacters(const Members& characters) override { _startCharacters = characters; }
    void StartMatch() override;
    /// Members and the dead are refused.
    void RecruitCharacter(RunningCharacter& character, bool isInitialize);
    void UnRecruitCharacter(RunningCharacter& character, bool shouldChangeTeam) override;
    void SwitchBoostActivity(bool isActive) override;
    void StopCharacters();

    /// Reads the "Speed" card again.
    void RefreshDefaultMovingSpeed();
    void RefreshCurrentMovingSpeed();
    float CurrentMoveSpeed() const { return _currentMoveSpeed; }
    float DefaultMovingSpeed() const { return _defaultMovingSpeed; }
    /// Whether it runs without a finger.
    bool IsAutoRun() const { return _isAutoRun; }

private:
    void Update() override;
    void FixedUpdate() override;

    void OnDrag(const NewInputInfo& info);
    void OnPointerUp();
    void MoveCrowd(const NewInputInfo& info);
    void ChooseFollowCharacter();
    void RefreshCameraOffset() const;
    void ApplyStartCharactersTeam(CharacterTeam team);
    void OnRecruitNewCharacter(RunningCharacter& character) { RecruitCharacter(character, /*isInitialize=*/false); }
    void OnCharacterKilled(RunningCharacter& character) { UnRecruitCharacter(character, /*shouldChangeTeam=*/true); }
    void OnFollowCharacterKilled(RunningCharacter& character);

    float _boostMovingSpeed = 0;  ///< In the units of the "Speed" card.
    float _sideSpeed = 0;         ///< For each pixel that the finger is ahead.
    float _cameraOffsetPerCharacter = 0;
    MoveSettings _moveSettings;
    RecruitFeedback _recruitFeedback;

    /// Leads the control point on when the crowd has run over the finish line.
    Ref<RunningCharacter> _currentFollowCharacter;
    Vector3 _currentVelocity;
    float _defaultMovingSpeed = 0;
    float _currentMoveSpeed = 0;
    bool _isAutoRun = false;
};

}  // namespace throng
