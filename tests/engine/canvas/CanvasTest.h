#pragma once

#include "engine/animation/AnimationTypes.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/UiSpace.h"
#include "engine/render/RenderTypes.h"
#include "support/CanvasTouch.h"

namespace throng {

/// Runs one root canvas, 1125 by 2000 units, with an event system.
class CanvasTest : public EngineTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        RegisterRenderTypes(types);
        RegisterAnimationTypes(types);
        RegisterCanvasTypes(types);
    }

    /// Takes the canvas's children, as an indented YAML list.
    void Show(std::string_view children) {
        AddFile("Ui.prefab", "components: {Canvas: {}, EventSystem: {}}\nchildren:" + std::string(children));
        Boot();
        Root = Spawn("Ui");
        RunFrames();
    }

    SceneObject& Named(std::string_view name) { return *Root->FindDescendant(name); }
    template <class T>
    T& Get(std::string_view name) {
        return *Named(name).GetComponent<T>();
    }
    RectTransform& RectOf(std::string_view name) { return Get<RectTransform>(name); }

    /// The screen point of a place on the canvas, counted from its middle.
    static Vector2 At(float x, float y) { return UiSpace::WorldToScreen({x, y, 0}); }

    /// Compares the rect, in canvas units from the middle of the screen.
    testing::AssertionResult Covers(std::string_view name, Vector2 min, Vector2 max) {
        const auto corners = RectOf(name).WorldCorners();
        if (glm::distance(Vector2(corners[0]), min) < 0.01f && glm::distance(Vector2(corners[2]), max) < 0.01f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << fmt::format("{} covers ({}, {}) to ({}, {})", name, corners[0].x,
                                                          corners[0].y, corners[2].x, corners[2].y);
    }

    Ref<SceneObject> Root;
};

}  // namespace throng
