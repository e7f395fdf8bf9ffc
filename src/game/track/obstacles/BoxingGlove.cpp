#include "game/track/obstacles/BoxingGlove.h"

#include "engine/animation/Animator.h"
#include "framework/core/time/DelayManager.h"

namespace throng {

namespace {

constexpr AnimatorId PunchParameter{"Punch"};

}  // namespace

void BoxingGlove::Describe(Fields& fields) {
    LevelBoundComponent::Describe(fields);
    fields("animator", _animator);
    fields("delayBetweenPunches", _delayBetweenPunches);
    fields("punchDuration", _punchDuration);
}

void BoxingGlove::Rest() {
    _animator->SetBool(PunchParameter, false);
    _pendingStep = DelayManager::Instance()->ExecuteInTime(_delayBetweenPunches, Bind(this, &BoxingGlove::Punch));
}

void BoxingGlove::Punch() {
    _animator->SetBool(PunchParameter, true);
    _pendingStep = DelayManager::Instance()->ExecuteInTime(_punchDuration, Bind(this, &BoxingGlove::Rest));
}

}  // namespace throng
