#pragma once

#include "framework/device/settings/TweenInfo.h"
#include "game/track/triggers/MovementTriggerBase.h"

namespace throng {

/// A jump. The view is wider from the first take-off to the last landing.
class JumpTrigger : public MovementTriggerBase {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    bool ShouldLookForward() const override { return false; }
    void Setup(RunningCharacter& character) override;
    void FinishMove(RunningCharacter& character) override;
    void SetAnimation(bool isActive, RunningCharacter& character) override;

    TweenInfo _fovTweenInfo;
    TweenInfo _returnFovSwitchInfo;  ///< Its value is the camera's own, read at the start.
};

}  // namespace throng
