/*
 * Gathers losses counted one at a time and hands them to the counter as one negative number, with
 * a haptic and a sound.
 */
#include "game/crowd/LossFeedback.h"

#include "engine/device/Device.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/SfxAudioSystem.h"
#include "game/hud/CrowdCounter.h"

#include <utility>

namespace throng {

void LossFeedback::Describe(Fields& fields) {
    fields("lossGatherTime", _lossGatherTime);
    fields("lossLongestGather", _lossLongestGather);
    fields("lossImpactFeedback", _lossImpactFeedback);
    fields("lossSounds", _lossSounds);
}

void LossFeedback::Update(CrowdCounter& counter, float deltaTime) {
    if (_pending == 0)
        return;
    _quietTime += deltaTime;
    _goTime += deltaTime;
    // With the defaults of 0.25 and 1, a loss every 0.1 seconds keeps resetting the quiet time, so
    // the second limit shows them after about a second.
    if (_quietTime >= _lossGatherTime || _goTime >= _lossLongestGather)
        Show(counter);
}

void LossFeedback::Show(CrowdCounter& counter) {
    if (_pending == 0)
        return;
    _goTime = 0;
    counter.ShowChangeCrowdCountEffect(-std::exchange(_pending, 0));
    CurrentDevice().GetHaptics().Play(_lossImpactFeedback);
    SfxAudioSystem::Instance()->Play(_lossSounds);
}

}  // namespace throng
