/*
 * Plays the haptic and sound under one limiter and raises the hint under a separate timer, so
 * either can be skipped while the other goes out.
 */
#include "game/crowd/RecruitFeedback.h"

#include "engine/device/Device.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/SfxAudioSystem.h"
#include "game/level/LevelsManager.h"

namespace throng {

void RecruitFeedback::Describe(Fields& fields) {
    fields("recruitImpactFeedback", _recruitImpactFeedback);
    fields("recruitSounds", _recruitSounds);
    fields("recruitMulticallInfo", _recruitMulticallInfo);
    fields("delayBetweenRecruitEvents", _delayBetweenRecruitEvents);
}

void RecruitFeedback::Play() {
    if (MulticallLockerUtils::TryPlay(_recruitMulticallInfo)) {
        CurrentDevice().GetHaptics().Play(_recruitImpactFeedback);
        SfxAudioSystem::Instance()->Play(_recruitSounds);
    }
    if (_recruitEventTimer && _recruitEventTimer->IsRunning())
        return;
    // With a delay of 0.5, recruits at 0, 0.2 and 0.6 seconds raise hints at 0 and 0.6.
    _recruitEventTimer.emplace(_delayBetweenRecruitEvents).Start();
    LevelsManager::Instance()->InvokeGameInfo(GameInfoType::Recruit);
}

}  // namespace throng
