#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/math/BezierUtils.h"
#include "game/track/TriggerBase.h"

#include <vector>

namespace throng {

/// Carries each of the player's characters along a curve, in its own lane, to the far side of a model.
class MovementTriggerBase : public TriggerBase {
public:
    void Describe(Fields& fields) override;
    void PlayerTeamTrigger(RunningCharacter& character) override;

    /// Whether anybody is on the way.
    bool IsMoving() const { return !_moves.empty(); }
    /// Where along the track it sets them down.
    float EndZ() const { return _modelPoint->Position().z + _finalPointDistanceFromModel; }
    void RecalculateBezierPoints() { RecalculateBezierPoints(_bezierData.Point1->Position()); }

protected:
    void Update() override;
    void CurrentLevelOnOnLevelDisposed() override;

    virtual bool ShouldLookForward() const { return true; }
    virtual void Setup(RunningCharacter& character);
    virtual void FinishMove(RunningCharacter& character);
    virtual void SetAnimation(bool /*isActive*/, RunningCharacter& /*character*/) {}
    virtual void RecalculateBezierPoints(Vector3 source);

    BezierData _bezierData;  ///< Laid out anew for each character.
    Ref<SceneObject> _modelPoint;

private:
    struct Move {
        Ref<RunningCharacter> Character;
        Tween Path;
    };

    float _finalPointDistanceFromModel = 0;
    float _moveTime = 0;
    float _animationSpeedParameterValue = 0;

    std::vector<Move> _moves;
};

}  // namespace throng
