#pragma once

#include "engine/physics/internal/ColliderProxy.h"
#include "engine/physics/internal/Pose.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <span>
#include <variant>
#include <vector>

namespace throng {

/// The solid colliders of one body as one Bullet shape, laid out around their centre of mass.
class BodyShape {
public:
    using Solids = std::span<ColliderProxy* const>;

    /// Makes a new shape; Bullet may not be using the old one.
    void Build(Solids solids, const Pose& objectPose);
    /// Gives the same colliders their present sizes and places without allocating.
    void Refit(Solids solids, const Pose& objectPose);
    bool Fits(Solids solids, const Pose& objectPose) const;

    btCollisionShape& Get();
    /// The origin of Bullet's body, in the object's space.
    const Pose& MassFrame() const { return _massFrame; }
    /// Half the size of a box around the shape, in the mass frame.
    Vector3 Extents() const { return _extents; }

private:
    struct Piece {
        Shape Local;  ///< In the object's space.
        std::variant<std::monostate, btBoxShape, btCapsuleShape> Native;

        void Set(const Shape& local);
        btCollisionShape& Get();
    };

    void Measure(Solids solids, const Pose& objectPose);
    btTransform PlaceOf(const Piece& piece) const;

    std::vector<Piece> _pieces;
    std::optional<btCompoundShape> _compound;  ///< Only for several pieces.
    btEmptyShape _empty;
    Pose _massFrame;
    Vector3 _extents;
};

}  // namespace throng
