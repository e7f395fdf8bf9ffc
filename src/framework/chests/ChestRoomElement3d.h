#pragma once

#include "framework/chests/ChestRoomElementBase.h"

#include <memory>

namespace throng {

class Animator;
class EffectSpawner;
class SpawnedEffect;

/// A slot whose chest is a model, driven by the animator triggers "Show" and "Open". Its delays are in game time.
class ChestRoomElement3d : public ChestRoomElementBase {
public:
    void Describe(Fields& fields) override;
    void SetClosed() override;

protected:
    void ApplyRewarded(Ref<RewardSO> reward, const RewardTypeInfo& info, bool isPaid) override;

private:
    Ref<Animator> _animator;
    float _delayToHideAnimator = 0;  ///< From the tap until the reward shows.
    Ref<EffectSpawner> _openEffect;
    float _showDelay = 0;  ///< From one chest's entrance to the next one's.

    std::shared_ptr<SpawnedEffect> _spawnedEffect;
    RoutineHandle _pendingShow;
};

}  // namespace throng
