/*
 * Makes the analytics configs, settings and AttributionAnalytics known to the type registry in a
 * single call.
 */
#include "framework/analytics/AnalyticsTypes.h"

#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/adapters/AttributionAnalytics.h"
#include "framework/analytics/adapters/EditorAnalytics.h"
#include "framework/analytics/adapters/EventAnalytics.h"
#include "framework/analytics/adapters/SocialAnalytics.h"

namespace throng {

// A new analytics asset type belongs in this list too; otherwise this call leaves it out of the
// registry.
void RegisterAnalyticsTypes(TypeRegistry& types) {
    types.Add<AnalyticsConfig, EventAnalyticsConfig, EventAnalyticsSettings, AttributionAnalyticsConfig,
              AttributionAnalytics, AttributionAnalyticsSettings, SocialAnalyticsSettings, EditorAnalyticsSettings>();
}

}  // namespace throng
