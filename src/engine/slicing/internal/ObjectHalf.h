#pragma once

#include "engine/slicing/internal/MeshCut.h"

#include <optional>

namespace throng {

class Material;
class Rigidbody;

/// What is left of an object's meshes and ragdoll on one side of a plane. It is worked out on the original, and then
/// given to the original or to a clone.
class ObjectHalf {
public:
    ObjectHalf(const SliceRequest& request, const Plane& plane, const std::vector<Ref<MeshRenderer>>& renderers);

    /// By the renderer's place in the list.
    bool HasPartOf(std::size_t renderer) const;
    /// Gives what has become of each renderer. The original must still be whole.
    std::vector<SlicedSide> ApplyTo(SceneObject& copy, Ref<Material> capMaterial);

private:
    struct Part {
        Ref<MeshRenderer> Source;
        MeshPose Pose;
        std::vector<Ref<Rigidbody>> Bodies;  ///< The ragdoll's body behind each bone, or null.
        std::vector<MeshData> Levels;
        std::vector<CutEdge> Edges;
    };

    /// A body of the ragdoll, and in its space the bounds of what it still carries.
    struct Limb {
        Ref<Rigidbody> Body;
        Matrix4 FromWorld;
        std::optional<Bounds> Flesh;
    };

    void AddPart(MeshRenderer& renderer);
    void MeasureFlesh(const Part& part);
    Limb* FindLimb(const Ref<Rigidbody>& body);
    bool IsLost(const Ref<Rigidbody>& body);
    void ReleaseLostBones(Part& part);

    SlicedSide ApplyPart(Part& part, SceneObject& copy, Ref<Material> capMaterial);
    void ApplyLimb(const Limb& limb, SceneObject& copy) const;
    void TrimCollider(Collider& collider, const Limb& limb, SceneObject& copy) const;
    SceneObject& TwinOf(const SceneObject& original, SceneObject& copy) const;
    template <class T>
    T& TwinOf(const Ref<T>& original, SceneObject& copy) const;

    SliceRequest _request;
    Plane _plane;
    std::vector<Part> _parts;
    std::vector<Limb> _limbs;
};

}  // namespace throng
