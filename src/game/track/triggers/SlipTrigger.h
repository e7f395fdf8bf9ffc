#pragma once

#include "game/track/triggers/MovementTriggerBase.h"

namespace throng {

/// A slide along the ground.
class SlipTrigger : public MovementTriggerBase {
public:
    void Describe(Fields& fields) override;

private:
    void SetAnimation(bool isActive, RunningCharacter& character) override;
    void RecalculateBezierPoints(Vector3 source) override;

    float _middlePointDistance = 0;  ///< How far beside the model the curve's control point lies.
};

}  // namespace throng
