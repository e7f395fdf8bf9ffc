#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>
#include <string_view>

namespace throng {

class SceneObject;

/// Drawn fainter than this, a player cannot see it.
inline constexpr float FaintestVisibleAlpha = 0.01f;

/// The object of the topmost graphic that takes a touch at that point, or null.
Ref<SceneObject> HitTest(Vector2 screenPoint);

/// How an object of the interface looks to a player; for tools and tests.
struct UiProbe {
    Rect ScreenRect;
    Vector2 TouchPoint;      ///< The middle of what is on the screen, or another spot if only that one is free.
    bool IsVisible = false;  ///< It is on the screen, on enabled canvases, and neither masked away nor faded out.
    bool IsLocked = false;   ///< It is a control, or part of one, that would ignore the touch.
    Ref<SceneObject> Hit;    ///< What a touch at TouchPoint lands on.
    std::string Obstacle;    ///< Why that touch would not reach the object: "it is covered by Gui/Popup/Shade".

    bool IsReachable() const { return Obstacle.empty(); }
};

UiProbe ProbeUi(SceneObject& object);

/// An active object on an enabled canvas, by its name or the end of its path ("WinScreen/Next"; steps between may be
/// left out). Of several, one that a touch can reach is preferred, then a visible one.
Ref<SceneObject> FindUiObject(std::string_view name);

}  // namespace throng
