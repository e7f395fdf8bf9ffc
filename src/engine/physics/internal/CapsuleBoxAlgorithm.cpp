/*
 * Collides a capsule with a box by working in the box's space, where the box is aligned with the
 * axes. The nearest surface is found for both ends of the capsule's inner segment and for a point
 * between them, and the capsule's radius is then taken off each distance. One manifold is acquired
 * on construction, refilled on each processCollision and released on destruction. Both the
 * constructor and processCollision sort the pair through CapsuleFirst, so the capsule stays the
 * manifold's first body.
 */
#include "engine/physics/internal/CapsuleBoxAlgorithm.h"

#include "engine/physics/Shape.h"
#include "engine/physics/internal/Pose.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

namespace throng {

namespace {

/// The point of a box's surface that is nearest to some other point, in the box's space.
struct Surface {
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0;  ///< Negative from inside.
};

Surface NearestSurface(Vector3 point, Vector3 extents) {
    const Vector3 clamped = glm::clamp(point, -extents, extents);
    // Clamping moves only a point that is outside. The threshold also keeps the division away from
    // zero for a point on the surface.
    if (const float distance = glm::distance(point, clamped); distance > 1e-6f)
        return {clamped, (point - clamped) / distance, distance};

    const Vector3 depth = extents - glm::abs(point);
    // From inside, the way out is through the nearest face, and a tie goes to y first, then x.
    // With extents of 1, the point (0.5, 0.5, 0) has depths 0.5, 0.5 and 1, so it leaves through
    // the top with a distance of -0.5.
    const int axis = depth.y <= std::min(depth.x, depth.z) ? 1 : (depth.x <= depth.z ? 0 : 2);
    Vector3 normal;
    normal[axis] = point[axis] < 0 ? -1 : 1;
    return {point + normal * depth[axis], normal, -depth[axis]};
}

std::pair<const btCollisionObjectWrapper*, const btCollisionObjectWrapper*>
CapsuleFirst(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b) {
    return a->getCollisionShape()->getShapeType() == CAPSULE_SHAPE_PROXYTYPE ? std::pair(a, b) : std::pair(b, a);
}

}  // namespace

btCollisionAlgorithm* CapsuleBoxAlgorithm::Factory::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                             const btCollisionObjectWrapper* a,
                                                                             const btCollisionObjectWrapper* b) {
    // The dispatcher owns this memory, so the algorithm is constructed in place rather than with
    // new.
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
    return std::construct_at(static_cast<CapsuleBoxAlgorithm*>(memory), info, a, b);
}

CapsuleBoxAlgorithm::CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                         const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b)
    : btActivatingCollisionAlgorithm(info, a, b) {
    const auto [capsule, box] = CapsuleFirst(a, b);
    _manifold = m_dispatcher->getNewManifold(capsule->getCollisionObject(), box->getCollisionObject());
}

CapsuleBoxAlgorithm::~CapsuleBoxAlgorithm() {
    m_dispatcher->releaseManifold(_manifold);
}

void CapsuleBoxAlgorithm::processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                           const btDispatcherInfo&, btManifoldResult* result) {
    const auto [capsuleObject, boxObject] = CapsuleFirst(a, b);
    const auto& capsule = *static_cast<const btCapsuleShape*>(capsuleObject->getCollisionShape());
    const auto& box = *static_cast<const btBoxShape*>(boxObject->getCollisionShape());
    const btTransform& boxToWorld = boxObject->getWorldTransform();
    const btTransform capsuleToBox = boxToWorld.inverseTimes(capsuleObject->getWorldTransform());

    // Bullet keeps a box's half extents less its collision margin, so the margin has to be added
    // back to get the real faces.
    const Vector3 extents = FromBullet(box.getHalfExtentsWithMargin());
    // A btCapsuleShape runs along its local y axis, and its half height reaches to the centre of a
    // cap, not to the tip.
    const Vector3 top = FromBullet(capsuleToBox({0, capsule.getHalfHeight(), 0}));
    const Vector3 bottom = FromBullet(capsuleToBox({0, -capsule.getHalfHeight(), 0}));
    const Surface underTop = NearestSurface(top, extents);
    const Surface underBottom = NearestSurface(bottom, extents);
    const Surface underSide = NearestSurface(NearestToBox(bottom, top, extents), extents);

    // Every point is found anew: one that was kept would hold up a capsule that has rolled or slid off it.
    _manifold->clearManifold();
    result->setPersistentManifold(_manifold);
    const auto addContact = [&](const Surface& surface) {
        // The normal points from the box to the capsule, as Bullet expects it on the second body.
        // An end 0.4 above the face with a radius of 0.5 gives -0.1, a penetration. Bullet itself
        // drops points beyond the manifold's breaking threshold, so none are filtered here.
        result->addContactPoint(boxToWorld.getBasis() * ToBullet(surface.Normal), boxToWorld(ToBullet(surface.Point)),
                                surface.Distance - capsule.getRadius());
    };
    addContact(underBottom);
    // With no height between its ends the capsule is a sphere, and a second point would only
    // repeat the first.
    if (top != bottom)
        addContact(underTop);
    // The side matters when the capsule lies across an edge or corner that neither end is near.
    // Lying flat on a face, all three distances are equal, and the small margin keeps rounding
    // from adding a third point.
    if (underSide.Distance < std::min(underTop.Distance, underBottom.Distance) - 1e-4f)
        addContact(underSide);
}

}  // namespace throng
