/*
 * Decides whether the rate popup may appear, opens the store link and keeps the player's rating
 * history. CanShow weighs the config against that history, and TryShowRatePopup opens the popup on
 * its answer. The popup in turn reports back through RememberShow, InvokeRateEvent and either
 * RememberRate or TryRateApp. The date, count and rated flag are shared state, so each change also
 * marks the save data as changed.
 */
#include "framework/services/rate/RateManager.h"

#include "engine/device/Device.h"
#include "framework/analytics/AnalyticsKeys.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/device/session/SessionManager.h"
#include "framework/save/SavedValue.h"
#include "framework/services/rate/RatePopup.h"
#include "framework/startup/GameManager.h"
#include "framework/ui/screens/ScreensManager.h"

namespace throng {

void RateManagerConfig::Describe(Fields& fields) {
    fields("testShow", TestShow);
    fields("hoursBetweenShows", _hoursBetweenShows);
    fields("minutesIngameBeforeFirstShow", _minutesIngameBeforeFirstShow);
    fields("androidAppLink", _androidAppLink);
    fields("iOSAppLink", _iOSAppLink);
}

void RateManager::Initialize() {
    // When no config is found, CanShow answers false and TryRateApp does nothing.
    _rateConfig = GameManager::Instance()->GetConfig<RateManagerConfig>();
    DataSaverSingleton::Initialize();
}

bool RateManager::CanShow() const {
    if (!_rateConfig)
        return false;
    if (_rateConfig->TestShow)
        return true;
    // The first show waits for play time, 10 minutes by default; later ones wait for hours since
    // the last show, 24 by default.
    if (_showsCount == 0)
        return SessionManager::Instance().IngameTimeMinutes() >=
               static_cast<float>(_rateConfig->MinutesIngameBeforeFirstShow());
    const TimeSpan sinceLastShow = CurrentDevice().LocalNow() - _lastShowedRateDate;
    return !_isGameRated && sinceLastShow >= std::chrono::hours(_rateConfig->HoursBetweenShows());
}

void RateManager::TryShowRatePopup() {
    if (CanShow())
        ScreensManager::Instance()->ShowPopup<RatePopup>();
}

void RateManager::TryRateApp(bool force) {
    // Forcing skips the rated flag but not the config, which holds the link.
    if (!_rateConfig || (!force && _isGameRated))
        return;
    CurrentDevice().OpenLink(_rateConfig->AppLink());
    RememberRate();
}

void RateManager::RememberRate() {
    _isGameRated = true;
    SetSaveDataChanged(true);
}

void RateManager::RememberShow() {
    _lastShowedRateDate = CurrentDevice().LocalNow();
    ++_showsCount;
    // ShouldSaveOnlyDataChange is true here, so a change must be flagged.
    SetSaveDataChanged(true);
}

void RateManager::InvokeRateEvent(int mark, const std::string& showReason) const {
    namespace Keys = AnalyticsKeys::RateUs;
    const AnalyticsParameters parameters{
        {Keys::Parameters::Reason, showReason.empty() ? DefaultShowReason() : showReason},
        {Keys::Parameters::Result, std::to_string(mark)}};
    AnalyticsManager::Instance().SendEvent(Keys::RateUsEvent, parameters, AnalyticsType::CustomEvents);
}

std::string RateManager::DefaultShowReason() const {
    using namespace AnalyticsKeys::RateUs::Values;
    // RememberShow has already counted the popup on screen: a count of 1 is the first show, and
    // from 2 on it is a repeat.
    return _showsCount < 2 ? IdleShow : IdleShowRepeat;
}

void RateManager::SaveData() {
    Stash::Save(LastShowedRateDateSaveKey, _lastShowedRateDate);
    Stash::Save(ShowsCountSaveKey, _showsCount);
    Stash::Save(IsGameRatedSaveKey, _isGameRated);
}

void RateManager::LoadData() {
    _lastShowedRateDate = Stash::Load(LastShowedRateDateSaveKey, DateTime());
    _showsCount = SavedCounter(ShowsCountSaveKey).Get();
    _isGameRated = Stash::Load(IsGameRatedSaveKey, false);
}

}  // namespace throng
