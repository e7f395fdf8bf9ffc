/*
 * Adds the shop's screens, sections, subsections and buttons to a type registry in a single call.
 */
#include "framework/shop/ShopTypes.h"

#include "framework/shop/ShopScreenLayouts.h"
#include "framework/shop/buttons/ButtonGetAdMoney.h"
#include "framework/shop/buttons/ShopButtonInfoPanelLegacy.h"
#include "framework/shop/buttons/ShopButtonInfoSwitchable.h"
#include "framework/shop/buttons/ShopButtonStateSwitcher.h"
#include "framework/shop/buttons/ShopButtons.h"
#include "framework/shop/buttons/UnlockRandomElementButton.h"
#include "framework/shop/sections/HorizontalShopSection.h"
#include "framework/shop/sections/SelectionButtonBase.h"
#include "framework/shop/sections/ShopSection.h"
#include "framework/shop/sections/ShopSubsectionBase.h"

namespace throng {

void RegisterShopTypes(TypeRegistry& types) {
    // Lists the types to register one by one. ShopScreenBase is absent, while both screens derived
    // from it are here; VerticalShopScreen adds no members to it but still needs its own entry to
    // be registered as a separate type.
    types.Add<HorizontalShopScreen, VerticalShopScreen, HorizontalShopSection, VerticalShopSection, ShopSubsectionBase,
              SelectionButtonBase, SelectShopSectionButton, HorizontalShopButton, VerticalShopButton,
              ShopButtonStateSwitcher, ShopButtonInfoPanelLegacy, ShopButtonInfoSwitchable,
              ShopButtonInfoSwitchableUiElement, UnlockRandomElementButton, ButtonGetAdMoney>();
}

}  // namespace throng
