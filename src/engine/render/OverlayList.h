#pragma once

#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

#include <array>
#include <optional>
#include <span>

namespace throng {

class Camera;
class Renderer;

struct OverlayVertex {
    Vector3 Position;
    Vector2 Uv;  ///< From the picture's bottom left corner.
    Color Tint;
};

/// Every pixel has a mask level, which starts at 0 for each camera.
enum class MaskUse {
    None,
    Inside,   ///< Draws where the level is at least MaskLevel.
    Outside,  ///< Draws where the level is below MaskLevel.
    Raise,    ///< Shows nothing; where the shape is solid and the level is MaskLevel, adds 1.
    Lower,    ///< Shows nothing; where the shape is solid and the level is MaskLevel, takes 1 off.
};

struct OverlayClip {
    std::optional<Rect> Scissor;  ///< In logical pixels.
    MaskUse Mask = MaskUse::None;
    int MaskLevel = 0;

    bool operator==(const OverlayClip&) const = default;
};

/// Takes flat shapes that are drawn over a camera's picture, strictly in order and with no depth test.
/// Subscribe to RenderWorld::OnDrawOverlay to be given one.
class OverlayList {
public:
    /// Positions are in this camera's world. After the last camera comes a list with none, whose positions are
    /// logical pixels.
    virtual Ref<Camera> GetCamera() const = 0;

    /// Holds for all that is added afterwards, renderers included.
    virtual void SetClip(const OverlayClip& clip) = 0;
    /// Three vertices a triangle, in either winding. A null texture is plain white.
    virtual void AddTriangles(const Texture* texture, std::span<const OverlayVertex> vertices) = 0;
    /// The corners go round the quad.
    void AddQuad(const Texture* texture, const std::array<OverlayVertex, 4>& corners) {
        AddTriangles(texture, std::array{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
    }
    virtual void AddText(const TextLayout& layout, const TextPaint& paint, const Matrix4& localToWorld) = 0;
    /// Draws a model or particles at this place in the order, with no fog. Renderers that are added in a row share a
    /// fresh depth buffer. One that is switched off is skipped; an alpha below 1 fades it.
    virtual void AddRenderer(Renderer& renderer, float alpha = 1) = 0;

protected:
    ~OverlayList() = default;
};

/// A component that has this interface draws the renderers on and below its object itself, through an OverlayList.
/// Cameras leave them out.
class OverlayHost {
public:
    virtual ~OverlayHost() = default;
};

}  // namespace throng
