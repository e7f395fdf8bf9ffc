#pragma once

#include "engine/canvas/UiComponent.h"

namespace throng {

/// Limits what lies below it to the shape of its object's graphic, or to its rect if there is none. Touches are limited
/// to the rect.
class Mask final : public UiComponent {
public:
    void Describe(Fields& fields) override;

    bool ShowsGraphic() const { return _showGraphic; }
    void SetShowGraphic(bool shouldShow) { _showGraphic = shouldShow; }

private:
    bool _showGraphic = true;
};

}  // namespace throng
