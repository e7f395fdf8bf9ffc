#pragma once

#include "engine/render/OverlayList.h"
#include "engine/render/internal/FlatGeometry.h"

namespace throng {

struct OverlayRenderer {
    Renderer* Target = nullptr;
    float Alpha = 1;
};

/// A run of an overlay that is drawn in one go.
struct OverlayCommand {
    OverlayClip Clip;
    const Texture* Picture = nullptr;
    const Font* Typeface = nullptr;
    bool HasRenderers = false;
    int First = 0;  ///< A vertex, or a renderer.
    int Count = 0;
    float PictureScale = 0;  ///< Screen pixels for each of the picture's own, at the largest.
};

/// Collects the overlay of one view. What it gives holds until the next Record.
class OverlayRecorder final : private OverlayList {
public:
    /// Asks the world for the camera's overlay; with no camera, for the screen's.
    void Record(Ref<Camera> camera, Vector2Int pixelSize);

    const CameraView& View() const { return _view; }
    std::span<const OverlayCommand> Commands() const { return _commands; }
    std::span<const FlatVertex> Vertices() const { return _vertices; }
    std::span<const OverlayRenderer> RenderersOf(const OverlayCommand& command) const;
    /// Whether it shows something whose edges need multisampling.
    bool HasModels() const;

private:
    Ref<Camera> GetCamera() const override { return _camera; }
    void SetClip(const OverlayClip& clip) override { _clip = clip; }
    void AddTriangles(const Texture* texture, std::span<const OverlayVertex> vertices) override;
    void AddText(const TextLayout& layout, const TextPaint& paint, const Matrix4& localToWorld) override;
    void AddRenderer(Renderer& renderer, float alpha) override;

    OverlayCommand& Continue(const Texture* picture, const Font* font, bool hasRenderers);
    float ScaleOf(const Texture& texture, std::span<const OverlayVertex, 3> triangle) const;

    Ref<Camera> _camera;
    CameraView _view;
    Vector2 _pixelSize;
    OverlayClip _clip;
    std::vector<OverlayCommand> _commands;
    std::vector<FlatVertex> _vertices;
    std::vector<OverlayRenderer> _renderers;
};

}  // namespace throng
