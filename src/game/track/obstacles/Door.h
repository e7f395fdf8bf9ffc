#pragma once

#include "game/track/obstacles/ObstacleBase.h"

#include <vector>

namespace throng {

class Animator;

/// Bars the way until it is activated.
class Door : public ObstacleBase {
public:
    void Describe(Fields& fields) override;
    void Activate() override;

private:
    std::vector<Ref<Animator>> _animators;
};

}  // namespace throng
