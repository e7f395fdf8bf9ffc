/*
 * Keeps a gap open between walls while its centre travels from point to point. Tweens carry the
 * moving point, each leg starting the next on completion, and Update separately refits every wall
 * to wherever the point stands in that frame. The moving point's position is all that the two
 * halves share.
 */
#include "game/track/obstacles/MovingWall.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "framework/core/collections/ListUtills.h"
#include "framework/core/math/VectorUtills.h"

namespace throng {

using VectorUtills::SetX;

void MovingWall::WallInfo::Describe(Fields& fields) {
    fields("wallEdge", WallEdge);
    fields("wallMove", WallMove);
    fields("collider", Collider);
    fields("model", Model);
}

void MovingWall::Describe(Fields& fields) {
    LevelBoundComponent::Describe(fields);
    fields("wallsInfos", _wallsInfos);
    fields("points", _points);
    fields("movingPoint", _movingPoint);
    fields("offset", _offset);
    fields("speed", _speed);
    fields("ease", _ease);
    fields("currentIndex", _currentIndex);
    fields.Require(_speed > 0, "speed must be above 0", "speed");
}

void MovingWall::Begin() {
    _movingPoint->SetPosition(_points.at(_currentIndex)->Position());
    MoveToNextPoint();
}

void MovingWall::Update() {
    for (const WallInfo& wall : _wallsInfos)
        Stretch(wall);
}

void MovingWall::MoveToNextPoint() {
    _currentIndex = ListUtills::ClampIndexCircle(_points, _currentIndex + 1);
    // The target is read as the leg begins, so a point moved during a leg counts only from the
    // next visit.
    _currentTweener = Tweens::Move(_movingPoint, _points[_currentIndex]->Position(), 1 / _speed)
                          .SetEase(_ease)
                          .OnComplete(Bind(this, &MovingWall::MoveToNextPoint));
}

// With the gap at x 4 and an offset of 1, a wall fixed at 0 ends at 3, and one fixed at 8 ends at
// 5.
void MovingWall::Stretch(const WallInfo& wall) const {
    const float gapX = _movingPoint->Position().x;
    const float endX = gapX >= wall.WallEdge->Position().x ? gapX - _offset : gapX + _offset;
    wall.WallMove->SetPosition(SetX(wall.WallMove->Position(), endX));

    // A wall reaching towards negative X has a negative local x, and sizes need the plain
    // distance.
    const float length = std::abs(wall.WallMove->LocalPosition().x);
    // Doubled because half of the collider lies behind the fixed end: a length of 3 needs a size
    // of 6.
    wall.Collider->SetSize(SetX(wall.Collider->Size(), 2 * length));
    if (wall.Model)
        wall.Model->SetLocalScale(SetX(wall.Model->LocalScale(), length));
}

}  // namespace throng
