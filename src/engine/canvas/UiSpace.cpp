/*
 * Converts between logical pixels and canvas units with one scale for both axes, worked out afresh
 * from the current screen size at each call.
 */
#include "engine/canvas/UiSpace.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/device/Device.h"
#include "engine/scene/Engine.h"

namespace throng {

namespace {

Vector2 ScreenSize() {
    return CurrentDevice().Screen().Size;
}

}  // namespace

float UiSpace::UnitsPerPixel() {
    // The larger ratio wins, so that neither axis falls short of the reference. A 1000 x 2000
    // screen needs 1.125 and 1, which gives 1.125 and a space of 1125 x 2250.
    const Vector2 needed = ReferenceSize / ScreenSize();
    return std::max(needed.x, needed.y);
}

Vector2 UiSpace::Size() {
    return ScreenSize() * UnitsPerPixel();
}

Vector3 UiSpace::ScreenToWorld(Vector2 screenPoint) {
    return {(screenPoint - ScreenSize() * 0.5f) * UnitsPerPixel(), 0};
}

Vector2 UiSpace::WorldToScreen(Vector3 worldPoint) {
    return Vector2(worldPoint) / UnitsPerPixel() + ScreenSize() * 0.5f;
}

Rect UiSpace::ScreenArea() {
    return {{0, 0}, ScreenSize()};
}

Ref<Camera> UiSpace::GetCamera() {
    return EngineState<CanvasSystem>().GetCamera();
}

}  // namespace throng
