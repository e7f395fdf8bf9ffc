#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/UpdateTypes.h"

namespace throng {

/// A component that, while enabled, is ticked by the update hub in the phase that its data chooses.
class HubUpdatedComponent : public Component {
public:
    void Describe(Fields& fields) override;
    virtual void Refresh() = 0;

protected:
    explicit HubUpdatedComponent(EngineUpdateType defaultUpdateType) : _updateType(defaultUpdateType) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    EngineUpdateType _updateType;
};

}  // namespace throng
