/*
 * Combines rigid poses and converts them to and from Bullet's types. Rotations must have unit
 * length, since the conjugate stands in for the inverse.
 */
#pragma once

#include "engine/base/Math.h"

#include <LinearMath/btTransform.h>

namespace throng {

/// A place and a rotation, without scale.
struct Pose {
    Vector3 Position;
    Quaternion Rotation;

    // With this pose at (1, 0, 0) and turned 90 degrees about Y, a local (0, 0, 1) lands at (2, 0,
    // 0), and ToLocal leads back.
    Pose operator*(const Pose& local) const {
        return {Position + Rotation * local.Position, Rotation * local.Rotation};
    }
    Pose Inverse() const { return {glm::conjugate(Rotation) * -Position, glm::conjugate(Rotation)}; }
    /// Where a pose of the world lies as seen from this one.
    Pose ToLocal(const Pose& world) const {
        return {glm::conjugate(Rotation) * (world.Position - Position), glm::conjugate(Rotation) * world.Rotation};
    }
    bool operator==(const Pose&) const = default;
};

inline btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quaternion& rotation = pose.Rotation;
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(pose.Position));
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion rotation = transform.getRotation();
    // Quaternion takes w first, while btQuaternion takes it last.
    return {FromBullet(transform.getOrigin()), Quaternion(rotation.w(), rotation.x(), rotation.y(), rotation.z())};
}

inline bool IsFinite(Vector3 vector) {
    // One NaN or infinity spoils the sum. Finite values so large that their sum overflows are
    // rejected too.
    return std::isfinite(vector.x + vector.y + vector.z);
}

}  // namespace throng
