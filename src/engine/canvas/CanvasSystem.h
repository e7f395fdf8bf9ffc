#pragma once

#include "engine/canvas/CanvasContents.h"
#include "engine/canvas/CanvasPainter.h"

namespace throng {

class Camera;
class Canvas;

/// Keeps the root canvases fitted to the screen, and has them laid out and drawn.
class CanvasSystem final : public Tracked {
public:
    CanvasSystem();

    /// Takes note of whether the canvas is a root.
    void Track(Canvas& canvas);
    Ref<Camera> GetCamera();
    /// Follows a change of the screen, and undoes any movement that a root canvas's parent has given it.
    void FitToScreen();
    /// What is on the enabled canvases now. It lasts until the next call.
    const CanvasContents& Collect(CanvasContents::Faded faded);

private:
    void LayOut();
    void Draw(OverlayList& list);

    std::vector<Ref<Canvas>> _roots;  ///< Oldest first, which is the order among equals.
    Ref<Camera> _camera;
    CanvasContents _contents;
    CanvasPainter _painter;
};

}  // namespace throng
