/*
 * Adds real time to a running total in slices, each reaching from the last write to now.
 */
#include "framework/device/session/SessionManager.h"

#include "engine/scene/Time.h"
#include "framework/save/Stash.h"

namespace throng {

namespace {

constexpr std::string_view IngameTimeSaveKey = "IngameTimeSeconds";

}  // namespace

float SessionManager::SessionTime() const {
    return static_cast<float>(Time::RealNow());
}

float SessionManager::IngameTimeSeconds() {
    RememberIngameTime();
    return static_cast<float>(_ingameTime);
}

void SessionManager::RememberIngameTime() {
    // With 100 seconds loaded, a save at 30 gives 130, and one at 50 adds only the 20 since then,
    // giving 150.
    _ingameTime += Time::RealNow() - _lastWroteTime;
    _lastWroteTime = Time::RealNow();
}

void SessionManager::SaveData() {
    Stash::Save(IngameTimeSaveKey, IngameTimeSeconds());
}

void SessionManager::LoadData() {
    _ingameTime = Stash::Load(IngameTimeSaveKey, 0.0f);
}

}  // namespace throng
