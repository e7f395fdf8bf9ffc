#pragma once

#include "engine/scene/Component.h"

namespace throng {

/// Fills a disc with running figures, for the sample scenes. They stay where they are, and the road moves under them.
class SampleCrowd : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;

    Ref<SceneObject> _figure;
    int _count = 300;
    float _spacing = 0.45f;  ///< The crowd's radius is this times the root of the count.
    float _yawSpread = 12;   ///< Degrees to either side.
    bool _isResting = false;
    Ref<SceneObject> _road;
    float _roadSpeed = 8;
    float _roadPeriod = 10;  ///< The length after which the road looks the same again.
};

}  // namespace throng
