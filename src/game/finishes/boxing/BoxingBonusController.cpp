/*
 * Runs the marker track off the boss's position: after StartBonus(), Update() lights up markers
 * and adds chunks until FinishBonus() or Dispose().
 */
#include "game/finishes/boxing/BoxingBonusController.h"

#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/SfxAudioSystem.h"
#include "game/characters/RunningCharacter.h"
#include "game/characters/ragdoll/CharacterRagdollController.h"
#include "game/finishes/boxing/FinishBoxingController.h"

namespace throng {

namespace {

/// Keeps the track clear of the road in the depth buffer.
constexpr float TrackHeight = 0.001f;

}  // namespace

void BoxingBonusController::Describe(Fields& fields) {
    BonusControllerBase::Describe(fields);
    fields("finishBoxingController", _finishBoxingController);
    fields("bonusesRootOffset", _bonusesRootOffset);
    fields("markerSound", _markerSound);
}

void BoxingBonusController::Initialize() {
    // Resets the running positions that TryCreateChunk() below builds on. This object must already
    // stand at the finish, since the track's start is taken from its Z.
    BonusControllerBase::Initialize();
    const float start = Object().Position().z + _bonusesRootOffset;
    BonusesRoot()->SetPosition({0, TrackHeight, start});
    TryCreateChunk(start);
}

void BoxingBonusController::Update() {
    if (!_shouldCheckPosition)
        return;
    const float position = _finishBoxingController->EnemyCharacter()->GetCharacterRagdollController()->TopZPosition();
    // Read before the refresh, so that passing several markers in one frame plays the sound once.
    const float previousBonus = CurrentBonus();
    RefreshBonuses(position);
    TryCreateChunk(position);
    if (CurrentBonus() != previousBonus)
        SfxAudioSystem::Instance()->Play(_markerSound);
}

}  // namespace throng
