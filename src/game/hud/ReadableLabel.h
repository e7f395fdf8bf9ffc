#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

#include <vector>

namespace throng {

class WorldText;

/// A text in the world that the player reads to choose, such as a gate's number. What floats over the crowd gives way
/// to it on the screen, whatever it is drawn over.
class ReadableLabel : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Whether that part of the screen would cover a readable label that is shown.
    static bool Covers(const Rect& screenRect);
    /// Where the main camera shows the text; empty behind it.
    static Rect ScreenRectOf(const WorldText& text);

private:
    static std::vector<Ref<ReadableLabel>>& Shown();

    Ref<WorldText> _text;
};

}  // namespace throng
