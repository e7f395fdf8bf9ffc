#pragma once

#include "engine/tween/Tween.h"
#include "game/track/LevelBoundComponent.h"

#include <vector>

namespace throng {

class BoxCollider;

/// Walls that reach in from the sides and leave a gap round a travelling point.
class MovingWall : public LevelBoundComponent {
public:
    /// One wall. Its collider is centred on the fixed end, and so reaches as far out as in.
    struct WallInfo {
        Ref<SceneObject> WallEdge;  ///< The fixed end.
        Ref<SceneObject> WallMove;  ///< The moving end, a child of the fixed one.
        Ref<BoxCollider> Collider;
        Ref<SceneObject> Model;  ///< Optional; a metre long along its X axis, and stretched from end to end.

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

private:
    void Begin() override;
    void End() override { _currentTweener.Kill(); }
    void Update() override;
    void MoveToNextPoint();
    void Stretch(const WallInfo& wall) const;

    std::vector<WallInfo> _wallsInfos;
    std::vector<Ref<SceneObject>> _points;
    Ref<SceneObject> _movingPoint;
    float _offset = 0;  ///< Half the gap.
    float _speed = 1;   ///< Legs a second.
    Ease _ease = Ease::Unset;
    int _currentIndex = 0;

    Tween _currentTweener;
};

}  // namespace throng
