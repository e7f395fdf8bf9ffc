/*
 * Tells the social SDK that the app was opened, first initializing the SDK if nobody else has.
 */
#include "framework/analytics/adapters/SocialAnalytics.h"

namespace throng {

void SocialAnalyticsSettings::Describe(Fields& fields) {
    fields("sdk", _sdk);
    fields.Require(bool(_sdk), "sdk is needed", "sdk");
}

std::unique_ptr<IAnalyticsImplementation> SocialAnalyticsSettings::NewImplementation() const {
    return std::make_unique<SocialAnalytics>(_sdk);
}

void SocialAnalytics::Initialize() {
    if (_sdk->IsInitialized())
        ReportActivation();
    else
        _sdk->Initialize(Bind(this, &SocialAnalytics::ReportActivation));
}

void SocialAnalytics::ReportActivation() {
    // Checked again because the SDK calls back after a failed initialization too; activation must
    // not follow one.
    if (_sdk->IsInitialized())
        _sdk->ActivateApp();
    else
        Log::Info("Failed to Initialize the social SDK");
}

}  // namespace throng
