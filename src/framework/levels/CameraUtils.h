#pragma once

#include "engine/scene/Component.h"
#include "framework/core/time/UpdateTypes.h"

namespace throng {

class Camera;

enum class ProjectCameraType { Default, Gui };

namespace CameraUtils {

/// The interface's camera, or the current level's.
Ref<Camera> GetCamera(ProjectCameraType type);

}  // namespace CameraUtils

/// Keeps its object's +Z pointing at a target, which is the main camera unless it is given another.
class LookAtCameraObject : public Component {
public:
    Ref<SceneObject> LookTarget;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Turn();

    EngineUpdateType _updateType = EngineUpdateType::Default;
};

}  // namespace throng
