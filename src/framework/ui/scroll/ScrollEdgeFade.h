#pragma once

#include "engine/scene/Component.h"

namespace throng {

class CustomScrollRect;
class Graphic;

/// Shows a fade at each edge of a scroll view beyond which its content goes on, and none where it ends, so that a row
/// cut by the edge reads as more to come. The fades are graphics laid over the edges, in the colour behind the view.
class ScrollEdgeFade : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate() override;

    Ref<CustomScrollRect> _scrollRect;
    Ref<Graphic> _start;  ///< At the top, or at the left of a view that scrolls sideways.
    Ref<Graphic> _end;
    float _length = 120;  ///< How much hidden content brings a fade to its full strength.
};

}  // namespace throng
