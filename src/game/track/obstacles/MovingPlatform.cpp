/*
 * Moves a platform through a loop of points, one tween a leg, with each finished leg starting the
 * next until End kills the tween.
 */
#include "game/track/obstacles/MovingPlatform.h"

#include "engine/tween/Tweens.h"
#include "framework/core/collections/ListUtills.h"

namespace throng {

void MovingPlatform::Describe(Fields& fields) {
    LevelBoundComponent::Describe(fields);
    fields("speed", _speed);
    fields("movingEase", _movingEase);
    fields("movingRoot", _movingRoot);
    fields("points", _points);
    fields("currentIndex", _currentIndex);
    fields.Require(_speed > 0, "speed must be above 0", "speed");
}

void MovingPlatform::Begin() {
    // Positions are copied, so points that move later, as children of the moving root would, do
    // not bend the route.
    for (const Ref<SceneObject>& point : _points)
        _currentPoints.push_back(point->Position());
    _movingRoot->SetPosition(_currentPoints.at(_currentIndex));
    MoveToNextPoint();
}

void MovingPlatform::MoveToNextPoint() {
    _currentIndex = ListUtills::ClampIndexCircle(_currentPoints, _currentIndex + 1);
    // Every leg takes the same time whatever its length: at speed 0.5 it is 2 seconds, so distant
    // points are crossed faster.
    _currentMovingTweener = Tweens::Move(_movingRoot, _currentPoints[_currentIndex], Speed())
                                .SetEase(_movingEase)
                                .OnComplete(Bind(this, &MovingPlatform::MoveToNextPoint));
}

}  // namespace throng
