/*
 * Answers what a touch at a point would hit, and how an object looks and responds to a player. A
 * probe gathers the canvas contents, narrows the object's screen rect to what is not clipped,
 * looks for a spot where a touch gets through, and then names the first obstacle. The search by
 * name ranks its candidates with the same probe.
 */
#include "engine/canvas/input/HitTest.h"

#include "engine/base/Text.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/UiSpace.h"
#include "engine/canvas/input/EventSystem.h"
#include "engine/canvas/input/PointerHandlers.h"
#include "engine/canvas/widgets/Selectable.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"

#include <algorithm>

namespace throng {

namespace {

/// The shares of a rect's sides at which a free spot is looked for, the middle first.
constexpr std::array SpotShares{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

// Faded items are included, so their alpha is checked separately in Shows.
const CanvasContents& CurrentContents() {
    return EngineState<CanvasSystem>().Collect(CanvasContents::Faded::Include);
}

bool HasArea(const Rect& rect) {
    return rect.Width() > 0 && rect.Height() > 0;
}

Rect ScreenRectOf(const SceneObject& object) {
    if (const Ref<RectTransform> rect = object.GetComponentInChildren<RectTransform>())
        return rect->ScreenRect();
    const Vector2 point = UiSpace::WorldToScreen(object.Position());
    // An object with no rect becomes a point without area, for which FindObstacle gives the reason
    // of having no size, provided the object is active and on a showing canvas.
    return {point, point};
}

bool Shows(const CanvasContents& contents, const CanvasItem& item) {
    if (item.DrawnColor().a < FaintestVisibleAlpha)
        return false;
    // Models are judged by their alpha alone; other items must also have some area left inside
    // their clip.
    return item.Model || HasArea(Intersection(ScreenRectOf(item.Object()), contents.ClipRectOf(item)));
}

/// A control must take the press itself; anything else is reached through its children or the control that it is in.
bool Reaches(Ref<SceneObject> hit, SceneObject& object) {
    if (!hit)
        return false;
    // A hit on a button's label counts for the button and for the label, as both have the same
    // press handler. A panel that handles no press is reached through anything inside it. If the
    // object is itself the handler, a hit on another control nested in it does not count.
    const Ref<SceneObject> control = FindPressHandler(object);
    if (control && FindPressHandler(hit) == control)
        return true;
    return control.Get() != &object && hit->IsWithin(object);
}

Vector2 FindTouchPoint(const CanvasContents& contents, SceneObject& object, const Rect& area) {
    // Up to 25 spots are tried, the middle row first. In an area of 100 x 100 that is (50, 50),
    // then (30, 50), (70, 50) and so on.
    for (const float y : SpotShares) {
        for (const float x : SpotShares) {
            const Vector2 point = area.Min + area.Size() * Vector2(x, y);
            if (Reaches(contents.HitAt(point), object))
                return point;
        }
    }
    // No spot is free, so the middle is used, and the hit found there tells what covers the
    // object.
    return area.Center();
}

std::string FindObstacle(SceneObject& object, const Rect& area, Ref<SceneObject> hit) {
    // The checks run from the broadest cause to the narrowest and only the first is reported. An
    // empty answer means that the touch arrives, which is what IsReachable tests.
    if (!object.IsActive())
        return "it is inactive";
    if (!Canvas::IsShowing(object))
        return "it is not on an enabled canvas";
    if (!HasArea(area))
        return "it is off the screen, masked away or has no size";
    if (!EventSystem::Current())
        return "no event system is on";
    if (!hit)
        return "nothing takes touches there";
    return Reaches(hit, object) ? "" : "it is covered by " + hit->Path();
}

bool MatchesPath(const SceneObject& object, std::vector<std::string_view> steps) {
    if (steps.empty() || object.Name() != steps.back())
        return false;
    // The remaining steps are matched upwards, and ancestors that match none are passed over.
    // "WinScreen/Next" finds a Next inside Body inside WinScreen(Clone). The object's own name
    // gets no such allowance for the suffix.
    steps.pop_back();
    // A screen is known by its template's name.
    for (Ref<SceneObject> above = object.Parent(); above && !steps.empty(); above = above->Parent()) {
        if (above->Name() == steps.back() || above->Name() == std::string(steps.back()) + "(Clone)")
            steps.pop_back();
    }
    return steps.empty();
}

}  // namespace

Ref<SceneObject> HitTest(Vector2 screenPoint) {
    return CurrentContents().HitAt(screenPoint);
}

UiProbe ProbeUi(SceneObject& object) {
    UiProbe probe{.ScreenRect = ScreenRectOf(object)};
    const CanvasContents& contents = CurrentContents();

    std::optional<Rect> clip;
    for (const CanvasItem& item : contents.Items()) {
        if (!item.Object().IsWithin(object))
            continue;
        // The clip of the first item found within the object stands for the whole object; later
        // items affect visibility only. With no items, the screen is the limit.
        clip = clip.value_or(contents.ClipRectOf(item));
        probe.IsVisible = probe.IsVisible || Shows(contents, item);
    }
    const Rect area = Intersection(probe.ScreenRect, clip.value_or(UiSpace::ScreenArea()));
    const Ref<Selectable> control = object.GetComponentInParent<Selectable>();

    // The order matters: the hit is taken at the chosen point, and the obstacle is worked out from
    // that hit.
    probe.TouchPoint = FindTouchPoint(contents, object, area);
    probe.Hit = contents.HitAt(probe.TouchPoint);
    probe.IsLocked = control && !control->AcceptsInput();
    probe.Obstacle = FindObstacle(object, area, probe.Hit);
    return probe;
}

Ref<SceneObject> FindUiObject(std::string_view name) {
    const std::vector<std::string_view> steps = Split(name, '/');
    Ref<SceneObject> best;
    std::pair<bool, bool> bestRank;
    for (const Ref<RectTransform>& rect : FindComponents<RectTransform>()) {
        SceneObject& object = rect->Object();
        // The name is compared first because a probe is costly: it walks all canvas items and may
        // test many points.
        if (!MatchesPath(object, steps) || !Canvas::IsShowing(object))
            continue;
        const UiProbe probe = ProbeUi(object);
        // Pairs compare their first member first, so a reachable object beats one that is merely
        // visible. Of equals, the first one found is kept, since a later one must rank strictly
        // higher.
        if (const std::pair rank(probe.IsReachable(), probe.IsVisible); !best || rank > bestRank) {
            best = object;
            bestRank = rank;
        }
    }
    return best;
}

}  // namespace throng
