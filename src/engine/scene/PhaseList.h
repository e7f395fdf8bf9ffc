#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Guard.h"

#include <vector>

namespace throng {

/// Calls Tick on the running components of one class at one phase of each frame. A component joins from its OnEnable,
/// and drops out by itself. T makes this a friend and has a `bool _isListed`.
template <class T, FramePhase Phase>
class PhaseList : public Tracked {
public:
    PhaseList() { Engine::Current().On(Phase) += Bind(this, &PhaseList::TickAll); }

    static void Join(T& component) {
        if (!std::exchange(component._isListed, true))
            EngineState<PhaseList>()._components.emplace_back(component);
    }

private:
    void TickAll() {
        // Those that join meanwhile are reached too, so that nothing is drawn before its first tick.
        for (std::size_t i = 0; i < _components.size(); ++i) {
            T* component = _components[i].Get();
            if (!component)
                continue;
            if (component->IsActiveAndEnabled()) {
                RunGuarded(component->Object(), [component] { component->Tick(); });
            } else {
                component->_isListed = false;
                _components[i] = nullptr;
            }
        }
        std::erase(_components, nullptr);
    }

    std::vector<Ref<T>> _components;
};

}  // namespace throng
