#pragma once

#include "engine/scene/Component.h"

namespace throng {

/// Canvases take touches while at least one of these is active and enabled. When the last goes off, the fingers that
/// are down are released without a click.
class EventSystem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The one that has been on for longest, or null.
    static Ref<EventSystem> Current();
    /// How many logical pixels a finger moves before its press becomes a drag.
    float DragThreshold() const { return _dragThreshold; }

private:
    void OnEnable() override;
    void OnDisable() override;

    float _dragThreshold = 20;
};

}  // namespace throng
