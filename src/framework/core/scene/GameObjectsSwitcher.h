#pragma once

#include "engine/base/Ref.h"

#include <optional>
#include <vector>

namespace throng {

class Fields;
class SceneObject;

/// Two groups of objects, one of which shows in the "on" state and the other in the "off" state.
class GameObjectsSwitcher {
public:
    void Describe(Fields& fields);

    /// Unless forced, does nothing when that is the state last switched to.
    void SwitchActivity(bool isEnabled, bool isForce = false);
    /// Switches both groups the same way, and forgets the last state.
    void SwitchFullActivity(bool isEnabled);

private:
    std::vector<Ref<SceneObject>> _enabledGameObjects;
    std::vector<Ref<SceneObject>> _disabledGameObjects;
    std::optional<bool> _isActive;
};

}  // namespace throng
