/*
 * Flattens the trees below the root canvases into one list of items sorted from back to front, and
 * answers which object lies under a screen point. Collect rebuilds the list: Visit goes down the
 * tree with a CanvasContext that gathers sorting, fading, tint, squash and masks, and Add stores
 * an item with the context it was met in. HitAt and the mask queries read the result, so they are
 * only as fresh as the last Collect.
 */
#include "engine/canvas/CanvasContents.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UiSpace.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Mask.h"
#include "engine/canvas/widgets/Selectable.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace throng {

namespace {

template <class T>
Ref<T> EnabledComponent(const SceneObject& object) {
    const Ref<T> component = object.GetComponent<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

void Enter(CanvasContext& context, const Canvas& canvas) {
    if (canvas.OverridesSorting())
        context.SortingOrder = canvas.SortingOrder();
    if (const Ref<GraphicRaycaster> raycaster = canvas.GetComponent<GraphicRaycaster>())
        context.HasRaycaster = raycaster->IsEnabled();
}

void Enter(CanvasContext& context, const CanvasGroup& group) {
    const bool startsOver = group.IgnoresParentGroups();
    // A group that ignores its parents drops the alpha and blocking gathered above it, so it can
    // show inside a faded one.
    context.Alpha = (startsOver ? 1 : context.Alpha) * group.Alpha();
    context.BlocksRaycasts = (startsOver || context.BlocksRaycasts) && group.BlocksRaycasts();
}

void Enter(CanvasContext& context, const Selectable& control) {
    context.Tint = context.Tint * control.DrawnTint();
    if (const float scale = control.DrawnScale(); scale != 1) {
        const Vector3 center = control.Object().TransformPoint({control.GetRectTransform().GetRect().Center(), 0});
        // Scaling about the center leaves it in place: with center 100 and scale 0.9 the offset is
        // 10, so 100 stays and 200 becomes 190. The offset must be updated before SquashScale, as
        // it needs the scale of the outer controls alone.
        context.SquashOffset += center * (1 - scale) * context.SquashScale;
        context.SquashScale *= scale;
    }
}

/// Whether a group below could show something although the ones above have faded out.
bool HasIndependentGroup(const SceneObject& object) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        const Ref<CanvasGroup> group = EnabledComponent<CanvasGroup>(child);
        if (child.IsActiveSelf() && ((group && group->IgnoresParentGroups()) || HasIndependentGroup(child)))
            return true;
    }
    return false;
}

}  // namespace

Rect Intersection(const Rect& a, const Rect& b) {
    // Rectangles that do not meet give an empty one, never a negative size: 0 to 10 and 20 to 30
    // give 20 to 20.
    const Vector2 min = glm::max(a.Min, b.Min);
    return {min, glm::max(min, glm::min(a.Max, b.Max))};
}

Matrix4 CanvasContext::DrawnPose(const SceneObject& object) const {
    if (SquashScale == 1)
        return object.LocalToWorld();
    // The squash is applied after LocalToWorld, since its offset was worked out from transformed
    // centers.
    return ComposeMatrix(SquashOffset, {}, Vector3(SquashScale)) * object.LocalToWorld();
}

SceneObject& CanvasItem::Object() const {
    return Flat ? Flat->Object() : Model->Object();
}

Color CanvasItem::DrawnColor() const {
    const Color color = (Flat ? Flat->GetColor() : Color::White()) * Context.Tint;
    // A graphic that its mask hides stays in the list with alpha 0, so it can still be hit.
    return color.WithAlpha(IsShown ? color.a * Context.Alpha : 0);
}

void CanvasContents::Collect(std::span<const Ref<Canvas>> roots, Faded faded) {
    _items.clear();
    _masks.clear();
    _screen = UiSpace::ScreenArea();
    _faded = faded;
    for (const Ref<Canvas>& root : roots) {
        if (root && root->IsActiveAndEnabled())
            Visit(root->Object(), {.SortingOrder = root->SortingOrder()});
    }
    // A stable sort would allocate.
    std::ranges::sort(_items, {},
                      [](const CanvasItem& item) { return std::pair(item.Context.SortingOrder, item.Sequence); });
}

// The context is passed by value, so what an object changes reaches its own subtree and not its
// siblings.
void CanvasContents::Visit(SceneObject& object, CanvasContext context) {
    if (const Ref<Canvas> canvas = object.GetComponent<Canvas>()) {
        if (!canvas->IsEnabled())
            return;
        Enter(context, *canvas);
    }
    if (const Ref<CanvasGroup> group = EnabledComponent<CanvasGroup>(object)) {
        Enter(context, *group);
        // A faded group is cut off with its whole subtree, unless an active group further down
        // starts its alpha afresh.
        if (_faded == Faded::Skip && group->Alpha() <= 0 && !HasIndependentGroup(object))
            return;
    }
    if (const Ref<Selectable> control = EnabledComponent<Selectable>(object))
        Enter(context, *control);

    const Ref<Graphic> graphic = EnabledComponent<Graphic>(object);
    const Ref<Mask> mask = EnabledComponent<Mask>(object);
    // Added before the mask is entered, so a mask does not confine its own graphic; the renderers
    // and children that follow are confined.
    if (graphic)
        Add({.Flat = graphic, .Context = context, .IsShown = !mask || mask->ShowsGraphic()});
    if (mask) {
        RectTransform& area = mask->GetRectTransform();
        const Rect screenRect = Intersection(area.ScreenRect(), ScreenRectOf(context.Mask));
        // Each entry keeps the index of the mask around it, forming a chain outwards. Indices stay
        // valid while the vector grows, where pointers would not.
        _masks.push_back({area, graphic, context.DrawnPose(object), screenRect, context.Mask});
        context.Mask = static_cast<int>(_masks.size()) - 1;
    }
    for (const auto& component : object.Components()) {
        if (auto* model = dynamic_cast<Renderer*>(component.get()); model && model->IsEnabled())
            Add({.Model = model, .Context = context});
    }

    for (int i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject& child = object.Child(i); child.IsActiveSelf())
            Visit(child, context);
    }
}

void CanvasContents::Add(CanvasItem item) {
    // The place in the walk breaks ties of sorting order, so parents lie below their children and
    // earlier siblings below later ones.
    item.Sequence = static_cast<int>(_items.size());
    _items.push_back(item);
}

int CanvasContents::ConfiningMask(const CanvasItem& item) const {
    const int nearest = item.Context.Mask;
    const bool isInverted = nearest != CanvasContext::NoMask && item.Flat && item.Flat->InvertsMask();
    // A graphic that inverts its nearest mask is drawn outside it, so only the next mask out
    // confines it.
    return isInverted ? _masks[nearest].Outer : nearest;
}

Rect CanvasContents::ScreenRectOf(int mask) const {
    return mask == CanvasContext::NoMask ? _screen : _masks[mask].ScreenRect;
}

Ref<SceneObject> CanvasContents::HitAt(Vector2 screenPoint) const {
    // Goes backwards, since the last item lies on top.
    for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
        if (IsHit(*item, screenPoint))
            return item->Object();
    }
    return nullptr;
}

bool CanvasContents::IsHit(const CanvasItem& item, Vector2 screenPoint) const {
    if (!item.Flat || !item.Flat->IsRaycastTarget() || !item.Context.HasRaycaster || !item.Context.BlocksRaycasts)
        return false;
    // The point must lie within every mask of the chain, not just the nearest.
    for (int mask = ConfiningMask(item); mask != CanvasContext::NoMask; mask = _masks[mask].Outer) {
        if (!_masks[mask].Area->ContainsScreenPoint(screenPoint))
            return false;
    }
    return item.Flat->IsHit(screenPoint);
}

}  // namespace throng
