#pragma once

#include "game/characters/CharacterTeam.h"
#include "game/crowd/CrowdBase.h"
#include "game/crowd/LossFeedback.h"
#include "game/crowd/MoveSettings.h"
#include "game/crowd/RecruitFeedback.h"

namespace throng {

struct MoveInfo;
struct NewInputInfo;

/// What the formation crowd and the contact crowd share: running while a finger is down, speed, boost and joining.
class SteeredCrowd : public CrowdBase {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    void SetStartCharacters(const Members& characters) override { _startCharacters = characters; }
    void StartMatch() override;
    /// Members, finishers and the dead are refused.
    virtual void RecruitCharacter(RunningCharacter& character, bool isInitialize) = 0;
    void UnRecruitCharacter(RunningCharacter& character, bool shouldChangeTeam) override;
    void RecalculateCrowdCapacity() override;
    void SwitchBoostActivity(bool isActive) override;
    virtual void StopCharacters() { StopMembers(); }

    /// Reads the "Speed" card again.
    void RefreshDefaultMovingSpeed();
    void RefreshCurrentMovingSpeed();
    float CurrentMoveSpeed() const { return _currentMoveSpeed; }
    float DefaultMovingSpeed() const { return _defaultMovingSpeed; }
    /// Whether it runs without a finger.
    bool IsAutoRun() const { return _isAutoRun; }

protected:
    void Update() override;
    void FixedUpdate() override;

    virtual bool IsSteerable() const { return true; }
    virtual void MoveCrowd(const NewInputInfo& info) = 0;
    virtual Vector3 CenterWhenEmpty() const { return _controlPoint->Position(); }
    virtual void OnCharacterKilled(RunningCharacter& character);
    /// Moves the members on for that long, as they were going.
    virtual void CatchUp(float seconds);

    /// Turns the control point the way of the drag, and gives the move for that velocity.
    MoveInfo Steer(const NewInputInfo& info, Vector3 velocity);
    bool CanJoin(const RunningCharacter& character, bool isInitialize) const;
    void AddMember(RunningCharacter& character, bool isInitialize);
    void PullCameraBack();

    MoveSettings _moveSettings;
    /// Set while members are taken by something that shows the loss itself.
    bool _isLossShown = false;

private:
    void OnDrag(const NewInputInfo& info);
    void OnPointerUp();
    void OnRecruitNewCharacter(RunningCharacter& character) { RecruitCharacter(character, /*isInitialize=*/false); }
    void ApplyStartCharactersTeam(CharacterTeam team);

    float _boostMovingSpeed = 0;  ///< In the units of the "Speed" card.
    float _cameraOffsetPerCharacter = 0;
    RecruitFeedback _recruitFeedback;
    LossFeedback _lossFeedback;

    RoutineHandle _neutralLook;
    float _defaultMovingSpeed = 0;
    float _currentMoveSpeed = 0;
    bool _isAutoRun = false;
};

}  // namespace throng
