#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Layers.h"

#include <span>
#include <string>
#include <string_view>

namespace throng {

class SceneObject;

namespace LayerUtills {

/// -1 for an unknown name.
int GetLayer(std::string_view layerName);
std::string GetLayer(int layerIndex);
LayerMask GetLayerMask(std::string_view layerName);
LayerMask GetLayerMask(std::span<const std::string> layerNames);
/// The layer's number wraps round at 32.
bool Contains(LayerMask mask, int layer);

/// Reaches inactive descendants too.
void SetLayerRecursively(SceneObject& object, int layer);
/// Sets the target down on the ground below the point, and leaves it where it is if there is none.
void LocateToNearestLayer(SceneObject& target, Vector3 point, LayerMask ground);

}  // namespace LayerUtills

/// A layer's name with its number and mask, looked up once.
class LayerInfo {
public:
    explicit LayerInfo(std::string name) : _name(std::move(name)), _layer(LayerByName(_name)) {}

    const std::string& Name() const { return _name; }
    int Layer() const { return _layer; }
    LayerMask GetLayerMask() const { return LayerMask::Only(_layer); }

private:
    std::string _name;
    int _layer;
};

}  // namespace throng
