/*
 * Registers the service types with the type registry in one call: the debug menu's through their
 * own function, then the rate types directly.
 */
#include "framework/services/ServicesTypes.h"

#include "framework/services/debug/MarketingTypes.h"
#include "framework/services/rate/RateManager.h"
#include "framework/services/rate/RatePopup.h"
#include "framework/services/rate/RateStarUiElement.h"

namespace throng {

void RegisterServicesTypes(TypeRegistry& types) {
    RegisterMarketingTypes(types);
    types.Add<RateManagerConfig, RatePopup, RateStarUiElement>();
}

}  // namespace throng
