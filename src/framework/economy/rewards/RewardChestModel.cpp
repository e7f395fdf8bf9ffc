/*
 * Drives the chest's animator and pairs each stage with a delayed sound. The drop sound is
 * scheduled at start, the other two when Open and Close set their triggers.
 */
#include "framework/economy/rewards/RewardChestModel.h"

#include "engine/animation/Animator.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/economy/rewards/DelayedSound.h"

namespace throng {

namespace {

// Both names must match triggers in the chest's animator.
constexpr AnimatorId OpenTrigger = "Open";
constexpr AnimatorId CloseTrigger = "Close";

}  // namespace

void RewardChestModel::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("animator", _animator);
    fields("rewardsSpawnPoint", _rewardsSpawnPoint);
    fields("dropChestDelay", _dropChestDelay);
    fields("dropChestSound", _dropChestSound);
    fields("openChestDelay", _openChestDelay);
    fields("openChestSound", _openChestSound);
    fields("closeChestDelay", _closeChestDelay);
    fields("closeChestSound", _closeChestSound);
}

void RewardChestModel::Start() {
    PlaySoundAfter(*this, _dropChestDelay, _dropChestSound);
}

void RewardChestModel::Open() {
    _animator->SetTrigger(OpenTrigger);
    // The delay counts from this call, not from the end of the clip, so it has to be tuned to the
    // animation.
    PlaySoundAfter(*this, _openChestDelay, _openChestSound);
}

void RewardChestModel::Close() {
    _animator->SetTrigger(CloseTrigger);
    PlaySoundAfter(*this, _closeChestDelay, _closeChestSound);
}

void RewardChestModel::OnAnimationEvent(const AnimationEvent& event) {
    // Events with other names are ignored, so clips may post them freely.
    if (event.Function == "ChestOpened")
        ChestOpened();
}

}  // namespace throng
