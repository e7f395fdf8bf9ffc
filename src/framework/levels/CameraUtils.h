#pragma once

#include "framework/core/time/HubUpdatedComponent.h"

namespace throng {

class Camera;

enum class ProjectCameraType { Default, Gui };

namespace CameraUtils {

/// The interface's camera, or the current level's.
Ref<Camera> GetCamera(ProjectCameraType type);

}  // namespace CameraUtils

/// Keeps its object's +Z pointing at a target, which is the main camera unless it is given another.
class LookAtCameraObject : public HubUpdatedComponent {
public:
    Ref<SceneObject> LookTarget;

    LookAtCameraObject() : HubUpdatedComponent(EngineUpdateType::Default) {}

    void Describe(Fields& fields) override;
    void Refresh() override;

private:
    void Start() override;
};

}  // namespace throng
