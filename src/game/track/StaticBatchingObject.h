#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace throng {

/// Merges the meshes of objects that never move, under the current level.
class StaticBatchingObject : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    std::vector<Ref<SceneObject>> _gos;
};

}  // namespace throng
