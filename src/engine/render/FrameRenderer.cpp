/*
 * Draws a frame by first collecting a pass for each camera, and one more for the screen's overlay,
 * then painting them in that order. Models may go to a multisampled target, which is copied into
 * the plain frame once no later step needs it. The finished frame stays in _frame, where Present
 * and ReadPixels find it, so call Draw before them. DrawPlainly paints the passes of the last Draw
 * again. All of this needs a current OpenGL context.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/internal/Painter.h"
#include "engine/render/internal/RenderTarget.h"
#include "engine/render/internal/ShaderRehearsal.h"
#include "engine/scene/Engine.h"

#include <deque>
#include <thread>

namespace throng {

namespace {

/// All that one camera shows; with no camera, the screen's overlay.
struct Pass {
    Ref<Camera> Eye;
    SceneBatcher Scene;
    OverlayRecorder Overlay;

    // A camera that clears only depth has nothing to do without batches. Any other still has its
    // background to paint.
    bool HasWorld() const { return Eye && (Eye->Clear() != CameraClear::Depth || !Scene.Batches().empty()); }
};

void Collect(Pass& pass, Ref<Camera> camera, Vector2Int pixelSize) {
    pass.Eye = camera;
    // The overlay is recorded first because its view is the one the batcher begins with. Both
    // happen without a camera too, since HasModelsFrom looks at the batches and overlay of every
    // pass in use.
    pass.Overlay.Record(camera, pixelSize);
    pass.Scene.Begin(pass.Overlay.View());
    if (!camera)
        return;
    const LayerMask layers = camera->CullingMask();
    for (const Ref<Renderer>& renderer : EngineState<RenderWorld>().Renderers()) {
        if (layers.Contains(renderer->Object().Layer()) && !renderer->IsInOverlay())
            pass.Scene.Add(*renderer);
    }
    const FogSettings& fog = CurrentEnvironment().Fog;
    // Only linear fog has a distance at which it starts; for no fog or the other modes, infinity
    // stands for none.
    pass.Scene.Finish(Quality().Current(), fog.IsOn && fog.Mode == FogMode::Linear ? fog.Start : INFINITY);
}

bool IsSoftwareDriver() {
    // These are Mesa's renderers that draw on the processor, where multisampling costs the most.
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return driver.starts_with("llvmpipe") || driver.starts_with("softpipe");
}

}  // namespace

class FrameRenderer::Implementation {
public:
    // With any other aim the rehearsal gets an empty list, and the side contexts handed in are not
    // used.
    Implementation(DrawingAim aim, std::vector<std::unique_ptr<SideContext>> sideContexts)
        : _aim(aim), _rehearsal(aim == DrawingAim::Speed ? std::move(sideContexts) : decltype(sideContexts)()) {}

    void Draw(Vector2Int pixelSize) {
        // Comes first, since the choice of target below depends on whether any pass has models.
        CollectPasses(pixelSize);
        const int samples = Quality().Current().MsaaSamples;
        _frame.Reshape(pixelSize, 0);
        // Flat shapes gain nothing from multisampling and blend much faster without, so it ends with the last model.
        bool isMultisampled = !(_aim == DrawingAim::Speed && _isSoftware) && samples > 1 && HasModelsFrom(0);
        if (isMultisampled)
            _multisampled.Reshape(pixelSize, samples);
        (isMultisampled ? _multisampled : _frame).Bind();

        _painter.BeginFrame();
        if (_aim == DrawingAim::Speed)
            _rehearsal.Continue(_painter);
        EngineState<RenderWorld>().SetPreparingShaders(_aim == DrawingAim::Speed && !_rehearsal.IsDone());
        Paint(pixelSize, isMultisampled);
    }

    void DrawPlainly() {
        // Before the first Draw there are no passes, and Paint would read the front of an empty
        // list.
        if (_passCount == 0)
            return;
        _frame.Bind();
        _painter.BeginFrame(/*isPlain=*/true);
        Paint(_frame.Size(), false);
    }

    const RenderTarget& Frame() const { return _frame; }
    const FrameStatistics& Statistics() const { return _painter.Statistics(); }

private:
    void Paint(Vector2Int pixelSize, bool isMultisampled) {
        // Such a first pass does not clear the colour itself, so the picture of the frame before
        // would show through.
        if (!_passes.front().Eye || _passes.front().Eye->Clear() == CameraClear::Depth)
            Painter::ClearColor(Color::Black());
        // Runs over all the passes before any of them is drawn.
        for (std::size_t i = 0; i < _passCount; ++i)
            _painter.RasterizeAhead(_passes[i].Scene, _passes[i].Overlay);
        for (std::size_t i = 0; i < _passCount; ++i) {
            const Pass& pass = _passes[i];
            if (pass.HasWorld())
                DrawWorld(pass);
            // Copies as soon as the models end. If only the first of three passes has a model, and
            // that in its world, the copy comes between its world and its overlay, and the rest is
            // drawn to the plain frame. An overlay with models of its own puts the copy off until
            // after it.
            if (isMultisampled && !pass.Overlay.HasModels() && !HasModelsFrom(i + 1)) {
                _multisampled.CopyTo(_frame.Framebuffer());
                isMultisampled = false;
            }
            _painter.DrawOverlay(pass.Overlay, pixelSize);
        }
        // Reached with the flag still set when the last models are in an overlay, as the check in
        // the loop comes before the overlay is drawn.
        if (isMultisampled)
            _multisampled.CopyTo(_frame.Framebuffer());
    }

    void CollectPasses(Vector2Int pixelSize) {
        const std::span<const Ref<Camera>> cameras = EngineState<RenderWorld>().Cameras();
        // Two cameras make three passes, the last with a null camera. There is thus at least one
        // pass, which Paint relies on.
        _passCount = cameras.size() + 1;
        // After a camera goes, passes beyond _passCount still hold old contents, so loops must
        // stop at _passCount and not at the size of the deque.
        _passes.resize(std::max(_passes.size(), _passCount));
        for (std::size_t i = 0; i < _passCount; ++i)
            Collect(_passes[i], i < cameras.size() ? cameras[i] : nullptr, pixelSize);
    }

    bool HasModelsFrom(std::size_t first) const {
        for (std::size_t i = first; i < _passCount; ++i) {
            if (!_passes[i].Scene.Batches().empty() || _passes[i].Overlay.HasModels())
                return true;
        }
        return false;
    }

    void DrawWorld(const Pass& pass) {
        if (pass.Eye->Clear() != CameraClear::Depth)
            Painter::ClearColor(pass.Eye->BackgroundColor());
        // Each camera starts with fresh depth, so its models cover those of the cameras before it,
        // however near these were.
        Painter::ClearDepthAndMasks();
        _painter.DrawWorld(pass.Scene, pass.Overlay.View(), pass.Eye->Clear() == CameraClear::Sky);
    }

    DrawingAim _aim;
    bool _isSoftware = IsSoftwareDriver();
    Painter _painter;
    ShaderRehearsal _rehearsal;
    RenderTarget _multisampled;
    RenderTarget _frame;
    std::deque<Pass> _passes;  ///< Never shrinks, so that each keeps its memory.
    std::size_t _passCount = 0;
};

FrameRenderer::FrameRenderer(DrawingAim aim, std::vector<std::unique_ptr<SideContext>> sideContexts) {
    // Must come before the implementation is made, whose members already ask the driver for its
    // name.
    if (!glGetString(GL_VERSION))
        throw std::runtime_error("Drawing needs an OpenGL ES 3.0 context");
    _implementation = std::make_unique<Implementation>(aim, std::move(sideContexts));
}

FrameRenderer::~FrameRenderer() = default;

int FrameRenderer::UsefulSideContexts() {
    // Each holds memory of its own that the heap keeps: two gave as much as four, for 15 MB in place of 22.
    constexpr int MostSideContexts = 2;
    // Leaves two threads for other work: 2 give 0, 3 give 1, and 4 or more give 2. An unknown
    // count is reported as 0, which the clamp turns from -2 into 0.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 2, 0, MostSideContexts);
}

void FrameRenderer::Draw(Vector2Int pixelSize) {
    // A window without area still gets a target of at least one pixel each way.
    _implementation->Draw(glm::max(pixelSize, 1));
}

void FrameRenderer::DrawPlainly() {
    _implementation->DrawPlainly();
}

void FrameRenderer::Present(Vector2Int windowSize, Vector2Int origin, Color surround) {
    const RenderTarget& frame = _implementation->Frame();
    // A frame of the window's size is copied without clearing first; otherwise the surround fills
    // what the frame leaves free.
    if (windowSize != frame.Size()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Painter::ClearColor(surround);
    }
    frame.CopyTo(0, origin);
}

Bitmap FrameRenderer::ReadPixels() {
    const RenderTarget& frame = _implementation->Frame();
    const Vector2Int size = frame.Size();
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{size.x} * 4;
    Bitmap bitmap{size, std::vector<std::uint8_t>(rowBytes * size.y)};
    frame.Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    const auto rowAt = [&](int y) { return bitmap.Pixels.begin() + y * rowBytes; };
    // OpenGL gives the bottom row first, so rows are swapped end for end. With a height of 5, rows
    // 0 and 4 and rows 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(rowAt(y), rowAt(y + 1), rowAt(size.y - 1 - y));
    return bitmap;
}

void FrameRenderer::Finish() {
    // Waits until the driver has carried out every command given so far.
    glFinish();
}

const FrameStatistics& FrameRenderer::Statistics() const {
    return _implementation->Statistics();
}

}  // namespace throng
