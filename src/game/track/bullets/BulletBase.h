#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/characters/DamageInfo.h"

namespace throng {

/// What a gun fires.
class BulletBase : public Component {
public:
    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields("raycastDistance", _raycastDistance);
        fields("speed", _speed);
        fields("damageInfo", _damageInfo);
        fields("layerMask", _layerMask);
    }

    float Speed() const { return _speed; }

protected:
    float _raycastDistance = 0;  ///< How far it looks ahead.
    float _speed = 0;
    DamageInfo _damageInfo;
    LayerMask _layerMask;  ///< What it can hit.
};

}  // namespace throng
