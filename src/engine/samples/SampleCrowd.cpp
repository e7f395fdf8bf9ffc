/*
 * Places the figures once in a spiral around its own object, then moves only the road, backwards
 * in a loop. Without a road, Update does nothing.
 */
#include "engine/samples/SampleCrowd.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Random.h"

namespace throng {

namespace {

/// Seeds that each lie this much further round fill a disc evenly, as a sunflower's do.
constexpr float GoldenAngle = 137.508f;

}  // namespace

void SampleCrowd::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("figure", _figure);
    fields("count", _count);
    fields("spacing", _spacing);
    fields("yawSpread", _yawSpread);
    fields("isResting", _isResting);
    fields("road", _road);
    fields("roadSpeed", _roadSpeed);
    fields("roadPeriod", _roadPeriod);
}

void SampleCrowd::OnCreate() {
    for (int i = 0; i < _count; ++i) {
        // The square root gives each figure the same area. With a spacing of 0.45, rank 0 lies
        // 0.45 * 0.71 = 0.32 from the middle and rank 299 lies 0.45 * 17.3 = 7.8 from it.
        const auto rank = static_cast<float>(i);
        const Vector3 place =
            AngleAxis(rank * GoldenAngle, Axis::Up) * Axis::Forward * _spacing * std::sqrt(rank + 0.5f);
        const Quaternion turn = AngleAxis(Random().Range(-_yawSpread, _yawSpread), Axis::Up);
        const Ref<SceneObject> figure =
            Instantiate(_figure, Object().TransformPoint(place), Object().Rotation() * turn, Object());
        const Ref<Animator> animator = figure->GetComponent<Animator>();
        animator->SetFloat("Offset", Random().Value());
        animator->SetBool("Rest", _isResting);
    }
}

void SampleCrowd::Update() {
    if (!_road)
        return;
    Vector3 position = _road->LocalPosition();
    // With a period of 10, a step of 0.4 from z = 0.1 gives -0.3, which wraps to 9.7.
    position.z = Repeat(position.z - _roadSpeed * Time::Delta(), _roadPeriod);
    _road->SetLocalPosition(position);
}

}  // namespace throng
