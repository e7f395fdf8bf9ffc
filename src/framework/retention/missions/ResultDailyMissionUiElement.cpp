/*
 * Plays the claim of the result mission as a timed sequence: the chest opens, an effect appears,
 * and the reward is paid at the end. Progress on the mission redraws the row and, once the mission
 * is completed, asks for a claim after a delay. Claim blocks the UI and only its payout callback
 * unblocks it, so that callback has to stay paired with the block.
 */
#include "framework/retention/missions/ResultDailyMissionUiElement.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/core/time/DelayManager.h"
#include "framework/ui/animation/DynamicUiElement.h"
#include "framework/ui/animation/DynamicUiElementsSequence.h"
#include "framework/ui/screens/ScreensManager.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"

namespace throng {

namespace {

constexpr AnimatorId OpenTrigger = "Open";

}  // namespace

void ResultDailyMissionUiElement::Describe(Fields& fields) {
    CommonDailyMissionUiElement::Describe(fields);
    fields("chestAnimator", _chestAnimator);
    fields("collectRewardDelay", _collectRewardDelay);
    fields("spawnChestEffectDelay", _spawnChestEffectDelay);
    fields("chestOpeningEffect", _chestOpeningEffect);
    fields("autoOpeningDelay", _autoOpeningDelay);
    fields("resultRootAnimation", _resultRootAnimation);
    fields("showSwitchableUiElement", _showSwitchableUiElement);
    fields("resultClaimAnimationSequence", _resultClaimAnimationSequence);
}

void ResultDailyMissionUiElement::Initialize(DailyMission::MissionPtr mission) {
    CommonDailyMissionUiElement::Initialize(std::move(mission));
    _resultClaimAnimationSequence->Create();
    _resultClaimAnimationSequence->Close();
    // Puts the claim sequence back at its start, so that a row set up for another mission does not
    // keep the end state of an earlier claim.
    _resultClaimAnimationSequence->ForceSetTargetValue(AnimationTargetValueType::Start);
    if (_resultRootAnimation) {
        _resultRootAnimation->Setup();
        // A mission that is already paid begins in the end state, without playing the way there.
        _resultRootAnimation->ForceSetTargetValue(IsPaid() ? AnimationTargetValueType::Target
                                                           : AnimationTargetValueType::Start);
    }
    SwitchChestEffect(false);
}

void ResultDailyMissionUiElement::Show() {
    CommonDailyMissionUiElement::Show();
    _showSwitchableUiElement->SwitchActivity(!Mission()->IsCompleted());
}

void ResultDailyMissionUiElement::Hide() {
    CommonDailyMissionUiElement::Hide();
    _showSwitchableUiElement->SwitchActivity(false);
    SwitchChestEffect(false);
}

void ResultDailyMissionUiElement::Claim() {
    // A refused claim has to leave before BlockUi, as nothing would unblock the UI for it.
    if (!Mission()->TryBeginClaim())
        return;
    ScreensManager::Instance()->BlockUi();
    _chestAnimator->SetTrigger(OpenTrigger);
    _resultClaimAnimationSequence->AnimateShow();

    const Ref<DelayManager> delays = DelayManager::Instance();
    // Both delays count from the claim, not from each other: by default the effect comes at 0.25
    // and the payout at 1.
    delays->ExecuteInTime(_spawnChestEffectDelay, Bind(this, [this] { SwitchChestEffect(true); }));
    // The mission is captured now, so the payout goes to the one that was claimed even if the row
    // holds another by then.
    delays->ExecuteInTime(_collectRewardDelay, Bind(this, [this, mission = Mission()] {
                              PayOut(mission);
                              ScreensManager::Instance()->UnBlockUi();
                          }));
}

void ResultDailyMissionUiElement::CurrentMissionBaseOnOnMissionProgressChanged() {
    Refresh();
    if (Mission()->IsCompleted())
        ClaimAfter(_autoOpeningDelay);
}

void ResultDailyMissionUiElement::SwitchChestEffect(bool isOn) {
    if (!_chestOpeningEffect)
        return;
    // Particles left from the last run are dropped before the object is switched either way.
    _chestOpeningEffect->Clear();
    _chestOpeningEffect->Object().SetActive(isOn);
}

}  // namespace throng
