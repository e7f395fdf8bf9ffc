/*
 * Describes one transform reference and passes it through OrOwn, together with the panel itself,
 * each time a caller asks for the panel's transform.
 */
#include "framework/shop/buttons/ShopButtonInfoPanelBase.h"

#include "engine/canvas/RectTransform.h"
#include "engine/data/Fields.h"
#include "framework/ui/OwnComponent.h"

namespace throng {

void ShopButtonInfoPanelBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("rectTransform", _rectTransform);
}

Ref<RectTransform> ShopButtonInfoPanelBase::GetRectTransform() const {
    return OrOwn(_rectTransform, *this);
}

}  // namespace throng
