#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"

#include <span>
#include <vector>

namespace throng {

class Camera;
class OverlayList;
class Renderer;

/// The engine's enabled cameras and renderers. Reach it with EngineState<RenderWorld>().
class RenderWorld {
public:
    /// In drawing order.
    std::span<const Ref<Camera>> Cameras();
    std::span<const Ref<Renderer>> Renderers() const { return _renderers; }

    /// Raised for each camera when a frame is drawn, and once more for the screen itself. It must change nothing in the
    /// game, since a frame need not be drawn.
    Event<OverlayList&> OnDrawOverlay;

private:
    friend class Camera;
    friend class Renderer;

    std::vector<Ref<Camera>> _cameras;
    std::vector<Ref<Renderer>> _renderers;
};

}  // namespace throng
