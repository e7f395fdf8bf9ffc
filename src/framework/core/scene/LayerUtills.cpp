#include "framework/core/scene/LayerUtills.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace throng {

int LayerUtills::GetLayer(std::string_view layerName) {
    return LayerByName(layerName);
}

std::string LayerUtills::GetLayer(int layerIndex) {
    return LayerName(layerIndex);
}

LayerMask LayerUtills::GetLayerMask(std::string_view layerName) {
    return LayerMask::Only(LayerByName(layerName));
}

LayerMask LayerUtills::GetLayerMask(std::span<const std::string> layerNames) {
    LayerMask mask;
    for (const std::string& name : layerNames)
        mask = mask | GetLayerMask(name);
    return mask;
}

bool LayerUtills::Contains(LayerMask mask, int layer) {
    return mask.Contains(layer % LayerCount);
}

void LayerUtills::SetLayerRecursively(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (int i = 0; i < object.ChildCount(); ++i)
        SetLayerRecursively(object.Child(i), layer);
}

void LayerUtills::LocateToNearestLayer(SceneObject& target, Vector3 point, LayerMask ground) {
    constexpr float reach = 100;
    constexpr float clearance = 0.1f;
    if (const std::optional<RaycastHit> hit = Physics::Raycast({point + Axis::Up, -Axis::Up}, reach, ground))
        target.SetPosition({point.x, hit->Point.y + clearance, point.z});
}

}  // namespace throng
