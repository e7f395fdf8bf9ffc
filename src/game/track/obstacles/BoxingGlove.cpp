/*
 * Alternates a glove between rest and punch from Begin until End. Rest and Punch each set the
 * animator's flag and schedule the other, so a full cycle lasts the delay plus the duration, 2
 * seconds by default. One handle holds whichever step is pending, so End has a single thing to
 * stop.
 */
#include "game/track/obstacles/BoxingGlove.h"

#include "engine/animation/Animator.h"
#include "framework/core/time/DelayManager.h"
#include "framework/levels/Sound3dSfxSource.h"

namespace throng {

namespace {

constexpr AnimatorId PunchParameter{"Punch"};

}  // namespace

void BoxingGlove::Describe(Fields& fields) {
    LevelBoundComponent::Describe(fields);
    fields("animator", _animator);
    fields("punchSound", _punchSound);
    fields("delayBetweenPunches", _delayBetweenPunches);
    fields("punchDuration", _punchDuration);
}

void BoxingGlove::Rest() {
    _animator->SetBool(PunchParameter, false);
    _pendingStep = DelayManager::Instance()->ExecuteInTime(_delayBetweenPunches, Bind(this, &BoxingGlove::Punch));
}

void BoxingGlove::Punch() {
    _animator->SetBool(PunchParameter, true);
    // The sound is optional; the animator is not.
    if (_punchSound)
        _punchSound->Play();
    _pendingStep = DelayManager::Instance()->ExecuteInTime(_punchDuration, Bind(this, &BoxingGlove::Rest));
}

}  // namespace throng
