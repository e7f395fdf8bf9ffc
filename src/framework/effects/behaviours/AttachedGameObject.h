#pragma once

#include "framework/core/time/HubUpdatedComponent.h"

namespace throng {

/// Copies a target's world pose.
class AttachedGameObject : public HubUpdatedComponent {
public:
    AttachedGameObject() : HubUpdatedComponent(EngineUpdateType::Late) {}

    void Describe(Fields& fields) override;
    /// Lasts until the component is next enabled.
    void SetTarget(Ref<SceneObject> target) { _currentTarget = target; }
    void Refresh() override;

private:
    void OnEnable() override;

    Ref<SceneObject> _target;
    bool _shouldAttachPosition = true;
    bool _shouldAttachRotation = true;
    Ref<SceneObject> _currentTarget;
};

}  // namespace throng
