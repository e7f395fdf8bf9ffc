#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <span>

namespace throng {

/// A reference: Bullet and nothing else, with a capsule, a trigger and three rays for each member, as in the game.
class BareBullet {
public:
    BareBullet(std::span<const Vector3> positions, int solverIterations);
    ~BareBullet();

    /// Drives each capsule towards its target.
    void Step(std::span<const Vector3> targets, float seconds);

private:
    class World;

    std::unique_ptr<World> _world;
};

}  // namespace throng
