#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace throng {

class Camera;

/// The space that all root canvases share. It is centred on the origin, y is up, and a world unit is a canvas unit, so
/// world positions can be compared between canvases. Screen points are logical pixels from the bottom left corner.
namespace UiSpace {

/// The space is at least this large on every screen; it grows along one axis to fill the screen.
inline constexpr Vector2 ReferenceSize{1125, 2000};

Vector2 Size();
float UnitsPerPixel();
/// The whole screen, in logical pixels.
Rect ScreenArea();
Vector3 ScreenToWorld(Vector2 screenPoint);
Vector2 WorldToScreen(Vector3 worldPoint);
/// The orthographic camera that looks at the space. It is made on first use and lasts across scenes.
Ref<Camera> GetCamera();

}  // namespace UiSpace

}  // namespace throng
