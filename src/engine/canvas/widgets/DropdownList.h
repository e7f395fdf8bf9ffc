#pragma once

#include "engine/base/Color.h"
#include "engine/canvas/UiComponent.h"
#include "engine/canvas/input/PointerEvents.h"

namespace throng {

class Dropdown;

/// The open list of a Dropdown: a panel of rows that a drag or the wheel scrolls.
class DropdownList final : public UiComponent, public IDragHandler, public IScrollHandler {
public:
    /// Builds the list on the root canvas, over a sheet that closes it when it is touched, and gives that sheet.
    static Ref<SceneObject> Create(Dropdown& dropdown);

    void OnDrag(PointerEventData& pointer) override;
    void OnScroll(PointerEventData& pointer) override;

private:
    void PlaceBeside(const Dropdown& dropdown);
    void Fill(Dropdown& dropdown);
    void AddRow(Dropdown& dropdown, int index);
    void ScrollBy(float distance);

    Ref<RectTransform> _rows;
    float _rowHeight = 0;
};

}  // namespace throng
