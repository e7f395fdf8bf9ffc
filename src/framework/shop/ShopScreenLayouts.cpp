/*
 * Keeps the horizontal shop's title in step with its page: the base class records the selected
 * section and tells its listeners first, then the header takes the name of its first subsection.
 */
#include "framework/shop/ShopScreenLayouts.h"

#include "framework/shop/sections/ShopSectionBase.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

void HorizontalShopScreen::Describe(Fields& fields) {
    ShopScreenBase::Describe(fields);
    fields("currentSectionHeader", _currentSectionHeader);
}

void HorizontalShopScreen::ShopSectionOnOnSectionSelectedEvent(ShopSectionBase& section) {
    ShopScreenBase::ShopSectionOnOnSectionSelectedEvent(section);
    _currentSectionHeader->SetText(section.FirstSubsectionName());
}

}  // namespace throng
