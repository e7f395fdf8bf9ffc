#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <span>
#include <vector>

namespace throng {

class Canvas;
class Graphic;
class RectTransform;
class Renderer;
class SceneObject;

/// The part that two rectangles share; it has no area when they do not meet.
Rect Intersection(const Rect& a, const Rect& b);

/// What an object takes over from those above it.
struct CanvasContext {
    static constexpr int NoMask = -1;

    int SortingOrder = 0;
    int Mask = NoMask;  ///< The nearest one, among CanvasContents::Masks.
    float Alpha = 1;
    Color Tint;
    // Pressed controls move what is drawn from p to p * SquashScale + SquashOffset.
    float SquashScale = 1;
    Vector3 SquashOffset;
    bool HasRaycaster = true;
    bool BlocksRaycasts = true;

    Matrix4 DrawnPose(const SceneObject& object) const;
};

/// A graphic, or else a model or particles.
struct CanvasItem {
    Ref<Graphic> Flat;
    Ref<Renderer> Model;
    CanvasContext Context;
    bool IsShown = true;  ///< False for the graphic of a mask that hides it.
    int Sequence = 0;

    SceneObject& Object() const;
    Color DrawnColor() const;
};

struct CanvasMask {
    Ref<RectTransform> Area;
    Ref<Graphic> Shape;  ///< Null when the rect alone clips.
    Matrix4 DrawnPose;
    Rect ScreenRect;  ///< Within the screen and the masks above.
    int Outer = CanvasContext::NoMask;
};

/// All that is on the enabled canvases at one moment, from the bottom to the top. Drawing and hit testing both read it,
/// so they cannot disagree.
class CanvasContents {
public:
    /// Whether to enter groups whose alpha is 0, which only a finger can find.
    enum class Faded { Skip, Include };

    void Collect(std::span<const Ref<Canvas>> roots, Faded faded);

    std::span<const CanvasItem> Items() const { return _items; }
    std::span<const CanvasMask> Masks() const { return _masks; }
    /// The part of the screen outside which nothing of the item shows.
    Rect ClipRectOf(const CanvasItem& item) const { return ScreenRectOf(ConfiningMask(item)); }
    /// The object of the topmost graphic that takes a touch there, or null.
    Ref<SceneObject> HitAt(Vector2 screenPoint) const;

private:
    void Visit(SceneObject& object, CanvasContext context);
    void Add(CanvasItem item);
    int ConfiningMask(const CanvasItem& item) const;
    Rect ScreenRectOf(int mask) const;
    bool IsHit(const CanvasItem& item, Vector2 screenPoint) const;

    std::vector<CanvasItem> _items;
    std::vector<CanvasMask> _masks;
    Rect _screen;
    Faded _faded = Faded::Skip;
};

}  // namespace throng
