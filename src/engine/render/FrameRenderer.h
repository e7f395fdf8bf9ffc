#pragma once

#include "engine/render/SideContext.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace throng {

struct FrameStatistics {
    int DrawCalls = 0;
    int Triangles = 0;
};

/// Looks suits single pictures. Speed suits play: it prepares the usual shaders during its first frames, and with no
/// graphics card it leaves out multisampling, which would take a third of each frame.
enum class DrawingAim { Looks, Speed };

/// Draws the current engine's cameras and overlays. It needs an OpenGL ES 3.0 context to be current for as long as it
/// lives; it may outlive an engine. The window needs no depth, stencil or samples of its own.
class FrameRenderer {
public:
    /// Throws std::runtime_error when the driver refuses it. Aiming for speed, it prepares shaders in the side contexts
    /// on threads of their own, and lets them go once done.
    explicit FrameRenderer(DrawingAim aim = DrawingAim::Looks,
                           std::vector<std::unique_ptr<SideContext>> sideContexts = {});
    ~FrameRenderer();

    /// As many side contexts as speed the first start on this machine, leaving the main thread a core of its own.
    static int UsefulSideContexts();

    /// Draws a frame of that many pixels into a buffer of its own.
    void Draw(Vector2Int pixelSize);
    /// Draws the last frame's draw list again in place of it, as plainly as a driver can: each batch of meshes in one
    /// instanced draw with no light, gloss or fog, and the overlay flat. It is a reference for timing a frame, not a
    /// look: the gap to it is what the shading and the gathering cost. Before the first frame it draws nothing.
    void DrawPlainly();
    /// Copies the last frame into the window, with its bottom left corner at `origin`, and fills the rest.
    void Present(Vector2Int windowSize, Vector2Int origin, Color surround = Color::Black());
    /// The last frame; save it with SavePng.
    Bitmap ReadPixels();
    /// Waits until the last frame is drawn, for timing.
    void Finish();
    const FrameStatistics& Statistics() const;

private:
    class Implementation;

    std::unique_ptr<Implementation> _implementation;
};

}  // namespace throng
