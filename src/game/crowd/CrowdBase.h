#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Lifecycle.h"

namespace throng {

class CommonInputReader;
class CrowdCounter;
class RunningCharacter;

/// The player's crowd as the level, the finishes and the interface see it, however it moves.
class CrowdBase : public Component, public IFullInititable {
public:
    using Members = std::vector<Ref<RunningCharacter>>;

    Event<> OnCrowdEmptied;
    /// Every frame, once the centre is known.
    Event<> OnCrowdMoving;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    virtual void SetStartCharacters(const Members& /*characters*/) {}
    virtual void StartMatch();
    virtual void AddCharacterToCrowd(RunningCharacter& /*character*/, bool /*isInitialize*/) {}
    virtual void UnRecruitCharacter(RunningCharacter& character, bool shouldChangeTeam);
    virtual void SwitchBoostActivity(bool /*isActive*/) {}
    /// Brings the counter and the camera up to date with the number of members.
    virtual void RecalculateCrowdCapacity() {}

    /// In joining order.
    const Members& CurrentCharacters() const { return _currentCharacters; }
    int MemberCount() const { return static_cast<int>(_currentCharacters.size()); }
    bool IsMember(const RunningCharacter& character) const;
    /// False too when there is no start character.
    bool IsAliveStartCharacter() const;

    /// What the camera follows and progress is measured by.
    Ref<SceneObject> ControlPoint() const { return _controlPoint; }
    Ref<CommonInputReader> CrowdInputReader() const { return _crowdInputReader; }
    /// Whether the control point goes to the members' centre every frame.
    bool IsNeedCenterUpdate() const { return _isNeedCenterUpdate; }
    void SetIsNeedCenterUpdate(bool isNeeded) { _isNeedCenterUpdate = isNeeded; }
    void UpdateCenterPoint();

    /// Where the counter stands; nothing when the crowd is empty.
    std::optional<Vector3> MeanMemberPosition() const;

    void OnCrowdEmptiedInvoke() { OnCrowdEmptied.Raise(); }
    void OnCrowdMovingInvoke() { OnCrowdMoving.Raise(); }

protected:
    /// Puts the counter at the centre.
    void Update() override;
    void StopMembers();
    /// Members that have no ground below them die.
    void CheckGround();

    Ref<CommonInputReader> _crowdInputReader;
    Ref<SceneObject> _controlPoint;
    Ref<CrowdCounter> _crowdCounter;

    Members _currentCharacters;
    Members _startCharacters;
    Vector3 _centerOfCrowd;

private:
    bool _isNeedCenterUpdate = false;
    Members _groundCheckOrder;  ///< A copy of the members to walk while some die; kept so as not to allocate.
};

}  // namespace throng
