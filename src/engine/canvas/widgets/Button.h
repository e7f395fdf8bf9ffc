#pragma once

#include "engine/canvas/widgets/Selectable.h"

namespace throng {

/// Reports clicks on any graphic on or below its object.
class Button : public Selectable, public IPointerClickHandler {
public:
    Button() : Selectable(0.92f) {}

    Event<> OnClick;

    void OnPointerClick(PointerEventData& pointer) override;
};

}  // namespace throng
