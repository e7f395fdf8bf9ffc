#include "engine/render/RenderWorld.h"

#include "engine/render/Camera.h"

#include <algorithm>

namespace throng {

std::span<const Ref<Camera>> RenderWorld::Cameras() {
    // An insertion sort keeps cameras of one depth in the order of enabling, and allocates nothing.
    const auto depthOf = [](const Ref<Camera>& camera) { return camera->Depth(); };
    for (auto next = _cameras.begin(); next != _cameras.end(); ++next)
        std::rotate(std::ranges::upper_bound(_cameras.begin(), next, depthOf(*next), {}, depthOf), next, next + 1);
    return _cameras;
}

}  // namespace throng
