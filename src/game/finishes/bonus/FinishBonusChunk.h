#pragma once

#include "engine/scene/Component.h"

namespace throng {

class BoxCollider;

/// A length of a finish's track, on which markers stand.
class FinishBonusChunk : public Component {
public:
    void Describe(Fields& fields) override;

    /// Its length.
    float Size() const;
    Ref<SceneObject> BonusesRoot() const { return _bonusesRoot; }
    /// Shifts the meshes along the track, so that they are centred on the collider.
    void CentringTiles();

private:
    Ref<BoxCollider> _sizeCollider;
    Ref<SceneObject> _bonusesRoot;
};

}  // namespace throng
