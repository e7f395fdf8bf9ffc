#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"

#include <vector>

namespace throng {

class Camera;

struct BoundingSphere {
    Vector3 Center;
    float Radius = 0;
};

struct CullingChange {
    int Index = 0;
    int Band = 0;  ///< 0 is nearer than the first distance; n lies beyond the n-th.
    bool IsVisible = true;

    bool operator==(const CullingChange&) const = default;
};

/// Sorts spheres into bands by how far their surfaces are from a point, once a frame, for as long as it lives.
class CullingGroup : public Tracked {
public:
    CullingGroup();
    CullingGroup(const CullingGroup&) = delete;
    CullingGroup& operator=(const CullingGroup&) = delete;

    /// Ascending.
    void SetDistances(std::vector<float> distances) { _distances = std::move(distances); }
    void SetReferencePoint(Vector3 point) { _referencePoint = point; }
    /// With none, every sphere counts as visible.
    void SetCamera(Ref<Camera> camera) { _camera = camera; }
    /// Each of them is reported anew.
    void SetSpheres(std::vector<BoundingSphere> spheres);
    void MoveSphere(int index, Vector3 center) { _spheres.at(index).Center = center; }

    /// Raised after LateUpdate for each sphere whose band or visibility has changed.
    Event<const CullingChange&> OnChanged;

private:
    void Evaluate();

    std::vector<float> _distances;
    std::vector<BoundingSphere> _spheres;
    std::vector<CullingChange> _states;
    Vector3 _referencePoint;
    Ref<Camera> _camera;
};

}  // namespace throng
