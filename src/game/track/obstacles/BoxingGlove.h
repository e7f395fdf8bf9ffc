#pragma once

#include "game/track/LevelBoundComponent.h"

namespace throng {

class Animator;
class Sound3dSfxSource;

/// A glove on a spring that punches at a steady rate.
class BoxingGlove : public LevelBoundComponent {
public:
    void Describe(Fields& fields) override;

private:
    void Begin() override { Rest(); }
    void End() override { _pendingStep.Stop(); }
    void Rest();
    void Punch();

    Ref<Animator> _animator;
    Ref<Sound3dSfxSource> _punchSound;
    float _delayBetweenPunches = 1;
    float _punchDuration = 1;

    RoutineHandle _pendingStep;
};

}  // namespace throng
