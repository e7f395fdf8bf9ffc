#pragma once

#include "engine/canvas/input/HitTest.h"
#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "support/EngineTest.h"

namespace throng {

// Names are as for FindUiObject: "Next", or "WinScreen/Next".

/// Where a finger reaches the object. If none can, the test fails with the reason.
inline std::optional<Vector2> TouchPointOf(std::string_view name) {
    const Ref<SceneObject> object = FindUiObject(name);
    const UiProbe probe = object ? ProbeUi(*object) : UiProbe{.Obstacle = "it is on no enabled canvas"};
    if (probe.IsReachable())
        return probe.TouchPoint;
    ADD_FAILURE() << "cannot touch '" << name << "': " << probe.Obstacle;
    return std::nullopt;
}

/// A real touch on the object, over two frames.
inline void TapObject(std::string_view name) {
    const std::optional<Vector2> point = TouchPointOf(name);
    if (!point)
        return;
    CurrentDevice().Touch().Press(0, *point);
    Engine::Current().RunFrame(EngineTest::FrameSeconds);
    CurrentDevice().Touch().Release(0, *point);
    Engine::Current().RunFrame(EngineTest::FrameSeconds);
}

/// Whether a player sees the object.
inline bool IsOnScreen(std::string_view name) {
    const Ref<SceneObject> object = FindUiObject(name);
    return object && ProbeUi(*object).IsVisible;
}

}  // namespace throng
