/*
 * Registers the debug menu's components, its row types and the asset that holds the row templates.
 */
#include "framework/services/debug/MarketingTypes.h"

#include "framework/services/debug/MarketingBuilder.h"
#include "framework/services/debug/MarketingManager.h"
#include "framework/services/debug/MarketingMenuElement.h"
#include "framework/services/debug/MarketingUiElements.h"

namespace throng {

void RegisterMarketingTypes(TypeRegistry& types) {
    using namespace Marketing;
    // UiElementInfo is not listed: it is a plain struct that UiElementsContainer holds by value.
    types.Add<MarketingManager, MarketingBuilder, MarketingMenuElement, MarketingSettingsElement, UiElementsContainer,
              UiElementBase, ToggleUiElement, FieldUiElement, EnumUiElement>();
}

}  // namespace throng
