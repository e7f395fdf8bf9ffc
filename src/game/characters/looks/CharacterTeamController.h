#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Lifecycle.h"

#include <vector>

namespace throng {

class Renderer;
class RunningCharacter;

/// Paints a character in its colour whenever its team changes.
class CharacterTeamController : public Component, public IFullInititable {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

private:
    void Paint();

    Ref<RunningCharacter> _character;
    std::vector<Ref<Renderer>> _characterRenderers;
};

}  // namespace throng
