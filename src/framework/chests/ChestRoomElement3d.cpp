/*
 * Adds a model's entrance and opening animations around the base slot's behaviour. SetClosed
 * resets the slot, removes the old effect and schedules the entrance, while ApplyRewarded starts
 * the opening and leaves the base to show and pay the reward after a delay. The base's SetRewarded
 * has already disabled the button by then.
 */
#include "framework/chests/ChestRoomElement3d.h"

#include "engine/animation/Animator.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/core/time/DelayManager.h"
#include "framework/economy/rewards/RewardSO.h"
#include "framework/effects/EffectSpawner.h"
#include "framework/effects/SpawnedEffect.h"

namespace throng {

namespace {

constexpr AnimatorId ShowTrigger = "Show";
constexpr AnimatorId OpenTrigger = "Open";

}  // namespace

void ChestRoomElement3d::Describe(Fields& fields) {
    ChestRoomElementBase::Describe(fields);
    fields("animator", _animator);
    fields("delayToHideAnimator", _delayToHideAnimator);
    fields("openEffect", _openEffect);
    fields("showDelay", _showDelay);
}

void ChestRoomElement3d::SetClosed() {
    ChestRoomElementBase::SetClosed();
    if (const auto effect = std::exchange(_spawnedEffect, nullptr))
        effect->DestroyEffectImmediate(true);
    _pendingShow.Stop();
    // Staggers the row: with a delay of 0.2, slot 0 waits 0 and slot 3 waits 0.6.
    _pendingShow = DelayManager::Instance()->ExecuteInTime(_showDelay * static_cast<float>(Index()),
                                                           Bind(this, [this] { _animator->SetTrigger(ShowTrigger); }));
}

void ChestRoomElement3d::ApplyRewarded(Ref<RewardSO> reward, const RewardTypeInfo& info, bool isPaid) {
    // A chest that is tapped before its entrance must not close again.
    _pendingShow.Stop();
    _animator->SetTrigger(OpenTrigger);
    // Holds its own copy of info, because SetRewarded passes a temporary that is gone before the
    // delay ends.
    const Action<> reveal = Bind(this, [this, reward, info, isPaid] {
        if (!isPaid)
            _spawnedEffect = EffectsUtils::Spawn(_openEffect);
        ChestRoomElementBase::ApplyRewarded(reward, info, isPaid);
    });
    DelayManager::Instance()->ExecuteInTime(_delayToHideAnimator, reveal);
}

}  // namespace throng
