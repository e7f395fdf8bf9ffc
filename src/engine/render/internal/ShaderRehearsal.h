#pragma once

#include "engine/render/internal/Painter.h"

#include <array>

namespace throng {

/// A driver builds a shader when it is first drawn with, and once more for each new blend mode, depth mode and shape of
/// picture. That takes several frames' time, so the usual cases are gone through unseen while the game starts.
class ShaderRehearsal {
public:
    ShaderRehearsal();

    /// Goes through one more case, if any is left.
    void Continue(Painter& painter);

private:
    struct WorldCase {
        DrawState State;
        ShaderFeatures Fog = ShaderFeatures::LinearFog;
        bool IsText = false;
    };

    void ListModels();
    void ListEffects();
    void ListOverlays();

    /// With sides that are powers of two, that are not, and one of each.
    std::array<Texture, 4> _pictures;
    std::vector<WorldCase> _worldCases;
    std::vector<OverlayCommand> _overlayCases;
    std::size_t _next = 0;
};

}  // namespace throng
