#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace throng {

class JointLink;
class Rigidbody;

/// Pins its object's Rigidbody, at the object's origin, to another body, and limits how far it turns from its rest
/// pose. It holds while both bodies are in the world, and the two do not collide with each other.
class RagdollJoint : public Component {
public:
    void Describe(Fields& fields) override;

    /// Unless data names one, the nearest body above the object.
    Ref<Rigidbody> ConnectedBody() const;

private:
    friend class JointLink;
    friend class PhysicsWorld;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Rigidbody> _connectedBody;
    Vector3 _minAngles{-30};  ///< Degrees around the object's own axes.
    Vector3 _maxAngles{30};
    float _friction = 0;  ///< The torque that it takes to turn the joint.
    /// Relative to the connected body. It is noted at creation, and described so that a posed clone keeps it.
    std::optional<Quaternion> _restRotation;
    JointLink* _link = nullptr;  ///< Set while the joint's own body is in the world, which owns it.
};

}  // namespace throng
