/*
 * Gathers the overlay of one view into flat lists of vertices and renderers, and divides them into
 * commands in the order of painting. Record empties the lists and raises an event, whose handlers
 * call the Add methods through OverlayList. What they add goes through Continue, which lengthens
 * the last command while picture, font, kind and clip stay the same, and starts another otherwise.
 */
#include "engine/render/internal/OverlayRecorder.h"

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Engine.h"

namespace throng {

namespace {

/// How far models on the screen's overlay may reach out of it, in logical pixels.
constexpr float ScreenDepth = 5000;

CameraView ScreenView() {
    // A screen of 1920 by 1080 gets its centre at (960, 540) and a half height of 540, so one unit
    // is one logical pixel.
    const ScreenInfo screen = CurrentDevice().Screen();
    return CameraView::Orthographic({screen.Size / 2.0f, 0}, {}, screen.Size.y / 2, screen.Aspect(), -ScreenDepth,
                                    ScreenDepth);
}

bool IsAtPictureCorner(const OverlayVertex& vertex) {
    return (vertex.Uv.x == 0 || vertex.Uv.x == 1) && (vertex.Uv.y == 0 || vertex.Uv.y == 1);
}

}  // namespace

void OverlayRecorder::Record(Ref<Camera> camera, Vector2Int pixelSize) {
    _camera = camera;
    // The view and the pixel size must be set before the event is raised, for AddTriangles
    // measures pictures with them through ScaleOf.
    _view = camera ? camera->View() : ScreenView();
    _pixelSize = pixelSize;
    _clip = {};
    _commands.clear();
    _vertices.clear();
    _renderers.clear();
    RunGuarded(std::string_view("drawing an overlay"),
               [this] { EngineState<RenderWorld>().OnDrawOverlay.Raise(*this); });
}

std::span<const OverlayRenderer> OverlayRecorder::RenderersOf(const OverlayCommand& command) const {
    return std::span(_renderers).subspan(command.First, command.Count);
}

bool OverlayRecorder::HasModels() const {
    return std::ranges::any_of(_renderers, [](const OverlayRenderer& each) {
        return dynamic_cast<const MeshRenderer*>(each.Target) != nullptr;
    });
}

void OverlayRecorder::AddTriangles(const Texture* texture, std::span<const OverlayVertex> vertices) {
    OverlayCommand& command = Continue(texture, nullptr, /*hasRenderers=*/false);
    // Vertices left over after the last whole triangle are dropped: of 7, 6 are stored.
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        for (const OverlayVertex& vertex : vertices.first<3>())
            _vertices.push_back({vertex.Position, vertex.Uv, PackedColor::From(vertex.Tint)});
        command.Count += 3;
        if (texture && texture->IsScalable())
            command.PictureScale = std::max(command.PictureScale, ScaleOf(*texture, vertices.first<3>()));
    }
}

void OverlayRecorder::AddText(const TextLayout& layout, const TextPaint& paint, const Matrix4& localToWorld) {
    OverlayCommand& command = Continue(nullptr, &layout.GetFont(), /*hasRenderers=*/false);
    AppendText(layout, paint, localToWorld, _vertices);
    // Counted from First, so it also holds when the text continues an earlier command.
    command.Count = static_cast<int>(_vertices.size()) - command.First;
}

void OverlayRecorder::AddRenderer(Renderer& renderer, float alpha) {
    if (!renderer.IsActiveAndEnabled() || alpha <= 0)
        return;
    ++Continue(nullptr, nullptr, /*hasRenderers=*/true).Count;
    _renderers.push_back({&renderer, alpha});
}

// Must be called before the vertices or renderers are appended, since a new command takes the
// present size of their list as its First.
OverlayCommand& OverlayRecorder::Continue(const Texture* picture, const Font* font, bool hasRenderers) {
    const auto fits = [&](const OverlayCommand& last) {
        return last.Picture == picture && last.Typeface == font && last.HasRenderers == hasRenderers &&
               last.Clip == _clip;
    };
    if (_commands.empty() || !fits(_commands.back()))
        _commands.push_back({_clip, picture, font, hasRenderers,
                             static_cast<int>(hasRenderers ? _renderers.size() : _vertices.size())});
    return _commands.back();
}

/// Stretching adds no detail, so the lesser axis counts, and of a sliced sprite only the corners do.
float OverlayRecorder::ScaleOf(const Texture& texture, std::span<const OverlayVertex, 3> triangle) const {
    const auto* sprite = dynamic_cast<const Sprite*>(&texture);
    if (sprite && sprite->HasBorder() && std::ranges::none_of(triangle, IsAtPictureCorner))
        return 0;
    const auto onScreen = [&](int corner) {
        const Vector4 clip = _view.WorldToClip * Vector4(triangle[corner].Position, 1);
        return Vector2(clip) / clip.w * _pixelSize / 2.0f;
    };
    const auto inPicture = [&](int corner) { return triangle[corner].Uv * texture.Size(); };
    const glm::mat2 pixels(onScreen(1) - onScreen(0), onScreen(2) - onScreen(0));
    const glm::mat2 texels(inPicture(1) - inPicture(0), inPicture(2) - inPicture(0));
    // A triangle with next to no area in the picture has no usable inverse. The 0 leaves the
    // command's maximum as it was.
    if (std::abs(glm::determinant(texels)) < 1)
        return 0;
    // Each column is the way on the screen for one texel along one axis. A picture of 64 by 64
    // drawn 128 wide and 256 high gives the lengths 2 and 4, and so the result 2.
    const glm::mat2 stretch = pixels * glm::inverse(texels);
    return std::min(glm::length(stretch[0]), glm::length(stretch[1]));
}

}  // namespace throng
