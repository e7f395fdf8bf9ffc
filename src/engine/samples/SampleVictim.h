#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace throng {

/// Shows a figure that runs for a moment and is then thrown as a ragdoll, or cut in two, over and over.
class SampleVictim : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    Routine Perform();
    std::vector<Ref<SceneObject>> Strike(SceneObject& figure) const;

    Ref<SceneObject> _figure;
    std::optional<Vector3> _cutNormal;  ///< Without one the figure stays whole.
    float _cutHeight = 0.85f;
    float _partingSpeed = 1.5f;  ///< At which each half leaves the cut.
    Vector3 _velocity;
    float _runSeconds = 1;
    float _lieSeconds = 3;
};

}  // namespace throng
