/*
 * Turns an object by its rate times the time passed, about the world's axes or its own, or not at
 * all for None.
 */
#include "framework/effects/behaviours/RotatableGameObject.h"

namespace throng {

void RotatableGameObject::Describe(Fields& fields) {
    HubUpdatedComponent::Describe(fields);
    fields("rotateVector", _rotateVector);
    fields("spaceType", _spaceType);
}

void RotatableGameObject::Rotate(float deltaTime) {
    const Quaternion turn = FromEuler(_rotateVector * deltaTime);
    if (_spaceType == SpaceType::World)
        Object().SetRotation(turn * Object().Rotation());
    else if (_spaceType == SpaceType::Local)
        Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * turn));
}

}  // namespace throng
