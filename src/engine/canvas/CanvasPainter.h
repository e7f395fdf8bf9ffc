#pragma once

#include "engine/canvas/CanvasContents.h"
#include "engine/render/OverlayList.h"

namespace throng {

/// Hands the canvases' contents to the renderer, with their masks.
class CanvasPainter {
public:
    void Paint(const CanvasContents& contents, OverlayList& list);

private:
    /// Has exactly the shaped masks from `innermost` outwards raised.
    void RaiseMasks(std::span<const CanvasMask> masks, int innermost, OverlayList& list);
    OverlayClip ClipFor(const CanvasContents& contents, const CanvasItem& item) const;

    // Outermost first.
    std::vector<int> _raised;
    std::vector<int> _wanted;
};

}  // namespace throng
