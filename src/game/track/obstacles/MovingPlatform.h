#pragma once

#include "engine/tween/Tween.h"
#include "game/track/LevelBoundComponent.h"

#include <vector>

namespace throng {

/// Travels round the places at which its points stood when it started.
class MovingPlatform : public LevelBoundComponent {
public:
    void Describe(Fields& fields) override;

    /// The seconds that one leg takes.
    float Speed() const { return 1 / _speed; }

private:
    void Begin() override;
    void End() override { _currentMovingTweener.Kill(); }
    void MoveToNextPoint();

    float _speed = 1;  ///< Legs a second.
    Ease _movingEase = Ease::Unset;
    Ref<SceneObject> _movingRoot;
    std::vector<Ref<SceneObject>> _points;
    int _currentIndex = 0;

    std::vector<Vector3> _currentPoints;
    Tween _currentMovingTweener;
};

}  // namespace throng
