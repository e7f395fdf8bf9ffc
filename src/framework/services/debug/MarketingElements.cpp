/*
 * Ties each menu entry to its row, in both directions.
 */
#include "framework/services/debug/MarketingElements.h"

namespace throng::Marketing {

void ElementBase::SetUiElementBase(Ref<UiElementBase> row) {
    _uiElementBase = row;
    row->SetLabel(_label);
    // Must come before FieldElement sets the default value: a toggle row raises OnApplied from
    // SetValue, and the callback would miss it.
    row->OnApplied += Bind(this, &ElementBase::OnValueApplied);
}

void EnumElement::SetUiElementBase(Ref<UiElementBase> row) {
    ElementBase::SetUiElementBase(row);
    if (const auto list = row.As<EnumUiElement>())
        list->SetValues(_values);
}

}  // namespace throng::Marketing
