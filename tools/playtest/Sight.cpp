/*
 * Finds an object by name and works out where a touch would reach it, or what stands in the way.
 * The interface is searched first, through its own probe; an object of the world is projected
 * through the main camera and tested against the screen and the hit test.
 */
#include "playtest/Sight.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/input/HitTest.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"

#include <algorithm>

namespace throng {

namespace {

Sighting LookInWorld(const SceneObject& object) {
    const std::vector<Ref<Renderer>> renderers = object.GetComponentsInChildren<Renderer>();
    const auto isSeen = [](const Ref<Renderer>& renderer) { return renderer->IsVisible(); };
    const bool isVisible = renderers.empty() || std::ranges::any_of(renderers, isSeen);

    const Ref<Camera> camera = Camera::Main();
    // With no main camera the point stays at zero, which the depth test below turns into an object
    // off the screen.
    const Vector3 point = camera ? camera->WorldToScreenPoint(object.Position()) : Vector3();
    if (point.z <= 0 || !Rect{{}, CurrentDevice().Screen().Size}.Contains(point))
        return {.IsVisible = isVisible, .Obstacle = "it is not on the screen"};
    const Ref<SceneObject> cover = HitTest(point);
    return {isVisible, point, cover ? "it is covered by " + cover->Path() : ""};
}

}  // namespace

Sighting LookFor(std::string_view objectName) {
    if (const Ref<SceneObject> element = FindUiObject(objectName)) {
        const UiProbe probe = ProbeUi(*element);
        return {probe.IsVisible, probe.TouchPoint, probe.Obstacle};
    }
    const Ref<SceneObject> object = FindObject(objectName);
    if (!object)
        return {.Obstacle = "no active object has that name"};
    // The interface search has already failed here, so an object under a canvas is taken to be on
    // one that is hidden.
    return object->GetComponentInParent<Canvas>() ? Sighting{.Obstacle = "its canvas is hidden"} : LookInWorld(*object);
}

}  // namespace throng
