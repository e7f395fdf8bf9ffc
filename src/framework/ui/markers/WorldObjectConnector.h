/*
 * Keeps the list of world targets that markers can follow and announces changes to it. AddTarget
 * and RemoveTarget update the list and then raise an event; a listener that arrives late reads
 * CurrentTargets for those already there.
 */
#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Lifecycle.h"

namespace throng {

namespace WorldObjectConnectorTypes {
inline constexpr auto Default = "Default";
}

/// Something in the world that a marker can follow.
class IWorldObjectConnectorTarget {
public:
    virtual ~IWorldObjectConnectorTarget() = default;
    virtual Vector3 WorldObjectPosition() const = 0;
};

/// A level's list of the targets of one kind.
template <class T>
class WorldObjectConnectorBase : public Component, public IFullInititable {
public:
    Event<Ref<T>> OnTargetAdded;
    Event<Ref<T>> OnTargetRemoved;

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields("type", _type);
    }
    void Initialize() override {}
    void Dispose() override {}

    const std::string& Type() const { return _type; }
    const std::vector<Ref<T>>& CurrentTargets() const { return _currentTargets; }

    void AddTarget(Ref<T> target) {
        // Listed before the event, so handlers find the new target in CurrentTargets.
        _currentTargets.push_back(target);
        OnTargetAdded.Raise(target);
    }

    void RemoveTarget(Ref<T> target) {
        // Of a target listed twice, one entry goes. The event is raised even when the target was
        // not listed.
        if (const auto listed = std::ranges::find(_currentTargets, target); listed != _currentTargets.end())
            _currentTargets.erase(listed);
        OnTargetRemoved.Raise(target);
    }

private:
    std::string _type = WorldObjectConnectorTypes::Default;
    std::vector<Ref<T>> _currentTargets;
};

}  // namespace throng
