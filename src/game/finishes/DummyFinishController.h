#pragma once

#include "game/finishes/FinishControllerBase.h"

namespace throng {

/// The plain finish: the finishers dance, and the level is won.
class DummyFinishController : public FinishControllerBase {
public:
    void Describe(Fields& fields) override;

protected:
    void CurrentLevelOnOnCharacterFinished(RunningCharacter& character, int finishedCount) override;
    void OnLastFinishedCharacter() override;

private:
    float _delayToWin = 0;
    Ref<SceneObject> _celebration;  ///< Switched on when everyone has finished.
};

}  // namespace throng
