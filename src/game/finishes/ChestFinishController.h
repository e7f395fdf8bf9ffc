#pragma once

#include "game/finishes/FinishUnionController.h"

namespace throng {

class Animator;

/// The finish of a bonus level: the merged crowd leaps onto a chest, which bursts open.
class ChestFinishController : public FinishUnionController {
public:
    void Describe(Fields& fields) override;
    /// The landing on the chest, and all that follows it.
    void FinishJump();

    Ref<SceneObject> FinalPoint() const override { return BezierMoveData().Point3; }

protected:
    void CurrentLevelOnOnCharacterFinished(RunningCharacter& character, int finishedCount) override;
    void OnLastCharacterFinishMove() override;
    bool CanFinishedCharacterJump() const override;

private:
    void Jump();
    void TurnRound();

    BezierData _bezierJumpData;  ///< The jump starts wherever the character stands.
    float _jumpDelay = 0.5f;
    MinMaxFloat _jumpTime;
    MinMaxFloat _height;  ///< Added to the curve's middle point.
    Curve _jumpCurve = Curve::Linear();
    Ref<AudioSystemUnit> _jumpSound;

    Ref<Animator> _chestAnimator;
    Ref<EffectSpawner> _landingEffect;
    Ref<EffectSpawner> _chestOpenEffect;
    Ref<AudioSystemUnit> _chestOpenSound;

    // Seconds from the landing.
    float _chestOpenEffectDelay = 0.5f;
    float _delayToWin = 1;
    float _rotateDelay = 0;

    float _rotateSpeed = 0;  ///< The turn takes the inverse, in seconds.
    float _rotateAngle = 0;
};

}  // namespace throng
