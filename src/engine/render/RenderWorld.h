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

    /// True while the frames still prepare the usual shaders, a little in each. A scene that is first drawn meanwhile
    /// has its shaders built at once in that frame, which would stall it.
    bool IsPreparingShaders() const { return _isPreparingShaders; }
    void SetPreparingShaders(bool isPreparing) { _isPreparingShaders = isPreparing; }

private:
    friend class Camera;
    friend class Renderer;

    std::vector<Ref<Camera>> _cameras;
    std::vector<Ref<Renderer>> _renderers;
    bool _isPreparingShaders = false;
};

}  // namespace throng
