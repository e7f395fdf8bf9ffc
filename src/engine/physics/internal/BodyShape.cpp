/*
 * Turns the solid colliders of one body into a single Bullet shape placed around a mass frame that
 * is worked out here. Build makes the pieces and, for two or more, a compound that points at them.
 * Refit changes the same pieces in place, and Fits tells whether they still match the colliders.
 * Both Build and Refit call Measure before PlaceOf, because the pieces are placed relative to the
 * mass frame it sets.
 */
#include "engine/physics/internal/BodyShape.h"

namespace throng {

namespace {

/// What is scaled to nothing keeps this size, so that it stays on the ground.
constexpr float MinExtent = 0.01f;
/// The extent of a body with no colliders, for its inertia.
constexpr float BareExtent = 0.5f;

Shape InSpaceOf(const Pose& pose, Shape shape) {
    const Pose local = pose.ToLocal({shape.Center, shape.Rotation});
    shape.Center = local.Position;
    shape.Rotation = local.Rotation;
    return shape;
}

/// The tolerance covers the rounding of world positions far down a track.
bool AreAlike(const Shape& a, const Shape& b) {
    constexpr float Tolerance = 1e-3f;
    // A quaternion and its negative are the same rotation, so the nearer of the two signs counts.
    return glm::distance(a.Center, b.Center) < Tolerance && glm::distance(a.Extents(), b.Extents()) < Tolerance &&
           std::min(glm::length(a.Rotation - b.Rotation), glm::length(a.Rotation + b.Rotation)) < Tolerance;
}

}  // namespace

void BodyShape::Piece::Set(const Shape& local) {
    Local = local;
    if (local.IsBox())
        Native.emplace<btBoxShape>(ToBullet(glm::max(local.Core, MinExtent)));
    else
        Native.emplace<btCapsuleShape>(std::max(local.Radius, MinExtent), 2 * local.Core.y);
}

btCollisionShape& BodyShape::Piece::Get() {
    if (Local.IsBox())
        return std::get<btBoxShape>(Native);
    return std::get<btCapsuleShape>(Native);
}

void BodyShape::Build(Solids solids, const Pose& objectPose) {
    // The compound points at shapes inside the pieces, so it goes before they do. The vector then
    // gets its full size at once, as growing it later would move those shapes.
    _compound.reset();
    _pieces = std::vector<Piece>(solids.size());
    Measure(solids, objectPose);
    if (_pieces.size() < 2)
        return;
    _compound.emplace(/*enableDynamicAabbTree=*/true, static_cast<int>(_pieces.size()));
    for (Piece& piece : _pieces)
        _compound->addChildShape(PlaceOf(piece), &piece.Get());
}

void BodyShape::Refit(Solids solids, const Pose& objectPose) {
    Measure(solids, objectPose);
    if (!_compound)
        return;
    for (int i = 0; i < _compound->getNumChildShapes(); ++i)
        _compound->updateChildTransform(i, PlaceOf(_pieces[i]), /*shouldRecalculateLocalAabb=*/false);
    // The loop leaves the bounds alone, so they are worked out once here for all children.
    _compound->recalculateLocalAabb();
}

bool BodyShape::Fits(Solids solids, const Pose& objectPose) const {
    // The colliders must be in the order they had at Build, since they are matched to pieces by
    // index.
    for (std::size_t i = 0; i < solids.size(); ++i) {
        if (!AreAlike(_pieces[i].Local, InSpaceOf(objectPose, solids[i]->Placed)))
            return false;
    }
    return true;
}

btCollisionShape& BodyShape::Get() {
    if (_compound)
        return *_compound;
    return _pieces.empty() ? _empty : _pieces.front().Get();
}

void BodyShape::Measure(Solids solids, const Pose& objectPose) {
    for (std::size_t i = 0; i < solids.size(); ++i)
        _pieces[i].Set(InSpaceOf(objectPose, solids[i]->Placed));

    if (_pieces.size() < 2) {
        // A lone piece lends the frame its own centre and rotation, so it needs no offset and Get
        // can return it without a compound.
        const Shape only = _pieces.empty() ? Shape::Sphere({}, BareExtent) : _pieces.front().Local;
        _massFrame = {only.Center, only.Rotation};
        _extents = glm::max(only.Extents(), MinExtent);
        return;
    }

    Bounds bounds = _pieces.front().Local.GetBounds();
    Vector3 moment;
    float total = 0;
    for (const Piece& piece : _pieces) {
        const Vector3 extents = glm::max(piece.Local.Extents(), MinExtent);
        // The product of the extents stands in for mass. Pieces at x = 0 and x = 3 with weights 1
        // and 2 put the centre at 6 / 3 = 2.
        const float weight = extents.x * extents.y * extents.z;
        moment += piece.Local.Center * weight;
        total += weight;
        bounds.Include(piece.Local.GetBounds());
    }
    _massFrame = {moment / total};
    _extents = glm::max(bounds.Extents(), MinExtent);
}

btTransform BodyShape::PlaceOf(const Piece& piece) const {
    return ToBullet(_massFrame.ToLocal({piece.Local.Center, piece.Local.Rotation}));
}

}  // namespace throng
