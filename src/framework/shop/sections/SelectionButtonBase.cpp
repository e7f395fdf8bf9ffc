/*
 * Turns clicks on a tab's button into OnSectionButtonClicked and shows the tab's selected look and
 * news marker through two switchables. Init and Dispose must be paired, as they add and remove the
 * click handler; SelectShopSectionButton does so from Show and Hide.
 */
#include "framework/shop/sections/SelectionButtonBase.h"

#include "engine/canvas/widgets/Button.h"
#include "engine/data/Fields.h"
#include "framework/core/time/DelayManager.h"
#include "framework/ui/OwnComponent.h"
#include "framework/ui/switchables/SwitchableUiElementBase.h"

namespace throng {

void SelectionButtonBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("selectSectionButton", _selectSectionButton);
    fields("switchable", _switchable);
    fields("switchableAttentionMarker", _switchableAttentionMarker);
}

void SelectionButtonBase::Init() {
    OrOwn(_selectSectionButton, *this)->OnClick.AddUnique(Bind(this, &SelectionButtonBase::OnSectionSelected));
}

void SelectionButtonBase::Dispose() {
    OrOwn(_selectSectionButton, *this)->OnClick.RemoveOwner(*this);
}

void SelectionButtonBase::SwitchActivity(bool isActive) {
    // The reordering is put off to the end of the frame, while the look below changes at once.
    // Deselecting leaves the sibling order alone.
    if (isActive)
        DelayManager::Instance()->ExecuteInEndOnFrame(Bind(&Object(), &SceneObject::SetAsLastSibling));
    _switchable->SwitchActivity(isActive);
}

void SelectionButtonBase::SwitchAttentionMarkerActivity(bool isActive) {
    _switchableAttentionMarker->SwitchActivity(isActive);
}

}  // namespace throng
