#pragma once

#include "engine/scene/Component.h"
#include "framework/core/scene/GameObjectsSwitcher.h"
#include "framework/ui/screens/IScreenComponent.h"

namespace throng {

class Text;

/// Shows the level's title, and marks a bonus level.
class LevelInfoUiController : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;

    void Show() override;

private:
    Ref<Text> _levelText;
    GameObjectsSwitcher _bonusLevelSwitchable;
};

}  // namespace throng
