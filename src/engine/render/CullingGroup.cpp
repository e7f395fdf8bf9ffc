/*
 * Once a frame, compares each sphere's band and visibility with those stored at the last
 * evaluation, and raises OnChanged for the ones that differ.
 */
#include "engine/render/CullingGroup.h"

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

namespace throng {

CullingGroup::CullingGroup() {
    Engine::Current().On(FramePhase::Layout) += Bind(this, &CullingGroup::Evaluate);
}

void CullingGroup::SetSpheres(std::vector<BoundingSphere> spheres) {
    _spheres = std::move(spheres);
    // No evaluation yields band -1, so each new sphere differs from its stored state and is
    // reported.
    _states.assign(_spheres.size(), {.Band = -1});
}

void CullingGroup::Evaluate() {
    // A subscriber may change the spheres, or destroy the group.
    const Ref<CullingGroup> self = this;
    for (int index = 0; self && index < std::ssize(_spheres); ++index) {
        const BoundingSphere& sphere = _spheres[index];
        // Negative when the point is inside the sphere. With distances 10 and 20, a result of 9 is
        // band 0 and exactly 10 is band 1.
        const float distance = glm::distance(sphere.Center, _referencePoint) - sphere.Radius;
        const CullingChange state{
            .Index = index,
            .Band = static_cast<int>(std::ranges::upper_bound(_distances, distance) - _distances.begin()),
            .IsVisible = !_camera || _camera->Sees(Bounds::Around(sphere.Center, Vector3(2 * sphere.Radius)))};
        // The state is stored before subscribers run, since they may replace _states.
        if (std::exchange(_states[index], state) != state)
            OnChanged.Raise(state);
    }
}

}  // namespace throng
