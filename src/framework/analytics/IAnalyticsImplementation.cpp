/*
 * Creates a settings asset's adapter on first use and returns the same one afterwards.
 */
#include "framework/analytics/IAnalyticsImplementation.h"

namespace throng {

void IAnalyticsImplementation::LogWrongSettings(std::string_view expectedType) const {
    Log::Error("{} is not {}", Settings ? Settings->Name() : "", expectedType);
}

IAnalyticsImplementation& AnalyticsSettingsBase::Implementation() {
    if (!_implementation) {
        _implementation = NewImplementation();
        // Set before the adapter is handed out, because SettingsAs reads it.
        _implementation->Settings = this;
    }
    return *_implementation;
}

}  // namespace throng
