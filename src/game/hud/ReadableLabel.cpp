/*
 * Keeps a list of the enabled labels in the engine's state and answers whether a screen rectangle
 * would cover one of them. Labels join and leave the list through OnEnable() and OnDisable().
 * Covers() projects each label's world bounds through the main camera at the time of the call, so
 * no screen position is stored.
 */
#include "game/hud/ReadableLabel.h"

#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <limits>

namespace throng {

namespace {

struct ShownLabels {
    std::vector<Ref<ReadableLabel>> Labels;
};

}  // namespace

void ReadableLabel::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("text", _text);
}

void ReadableLabel::OnEnable() {
    Shown().emplace_back(this);
}

void ReadableLabel::OnDisable() {
    // A label destroyed while shown reads as null, and goes with the next one that is hidden.
    std::erase_if(Shown(), [this](const Ref<ReadableLabel>& label) { return !label || label.Get() == this; });
}

std::vector<Ref<ReadableLabel>>& ReadableLabel::Shown() {
    return EngineState<ShownLabels>().Labels;
}

bool ReadableLabel::Covers(const Rect& screenRect) {
    if (screenRect.Width() <= 0 || screenRect.Height() <= 0)
        return false;
    // An entry may be null, have no text component, or show an empty or disabled text; such a
    // label blocks nothing.
    return std::ranges::any_of(Shown(), [&](const Ref<ReadableLabel>& label) {
        return label && label->_text && label->_text->IsEnabled() && !label->_text->Text().empty() &&
               screenRect.Overlaps(ScreenRectOf(*label->_text));
    });
}

Rect ReadableLabel::ScreenRectOf(const WorldText& text) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return {};
    const Bounds bounds = text.WorldBounds();
    // Starts inside out, so the first corner sets both Min and Max.
    Rect rect{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    // The three bits of the index pick Min or Max per axis: corner 5 is binary 101, which takes
    // Max.x, Min.y and Max.z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point{corner & 1 ? bounds.Max.x : bounds.Min.x, corner & 2 ? bounds.Max.y : bounds.Min.y,
                            corner & 4 ? bounds.Max.z : bounds.Min.z};
        const Vector3 onScreen = camera->WorldToScreenPoint(point);
        // The third coordinate is the depth: a point behind the camera has no place on the screen.
        if (onScreen.z <= 0)
            return {};
        rect = {glm::min(rect.Min, Vector2(onScreen)), glm::max(rect.Max, Vector2(onScreen))};
    }
    return rect;
}

}  // namespace throng
