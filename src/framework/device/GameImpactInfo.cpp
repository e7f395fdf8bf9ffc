#include "framework/device/GameImpactInfo.h"

#include "engine/device/Device.h"
#include "framework/audio/SfxAudioSystem.h"

namespace throng {

void GameImpactInfo::Describe(Fields& fields) {
    fields("impactType", _impactType);
    fields("sfxUnit", _sfxUnit);
    fields("multicall", _multicall);
}

void GameImpactInfo::Impact() const {
    if (!MulticallLockerManager::Instance().TryPlay(_multicall))
        return;
    CurrentDevice().GetHaptics().Play(_impactType);
    SfxAudioSystem::Instance()->Play(_sfxUnit);
}

}  // namespace throng
