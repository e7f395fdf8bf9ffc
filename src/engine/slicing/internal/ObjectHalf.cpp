#include "engine/slicing/internal/ObjectHalf.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RagdollJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace throng {

namespace {

/// A sliver still gets a collider that it can lie on.
constexpr float MinColliderSize = 0.08f;

bool LiesAbove(const Shape& shape, const Plane& plane) {
    const Vector3 normal = glm::conjugate(shape.Rotation) * plane.Normal;
    return plane.SignedDistance(shape.Center) >= glm::dot(glm::abs(normal), shape.Core) + shape.Radius;
}

/// Takes the weight of lost bones off a vertex without moving it in the present pose.
void Reweigh(MeshVertex& vertex, const MeshPose& pose, const std::vector<std::size_t>& keptBones) {
    const MeshVertex before = vertex;
    for (int slot = 0; slot < 4; ++slot) {
        if (!std::ranges::binary_search(keptBones, pose.BoneOf(vertex, slot)))
            vertex.Weights[slot] = 0;
    }
    if (vertex.Weights == before.Weights)
        return;

    const Vector3 position = pose.PositionOf(before);
    if (const float total = glm::dot(vertex.Weights, Vector4(1)); total > 0) {
        vertex.Weights /= total;
    } else {
        const auto distance = [&](std::size_t bone) { return glm::distance(pose.Bones[bone]->Position(), position); };
        vertex.Bones[0] = static_cast<std::uint8_t>(std::ranges::min(keptBones, {}, distance));
        vertex.Weights[0] = 1;
    }

    const Matrix4 toWorld = pose.MatrixOf(vertex);
    if (glm::determinant(toWorld) == 0)
        return;
    const Matrix4 correction = glm::inverse(toWorld) * pose.MatrixOf(before);
    vertex.Position = correction * Vector4(before.Position, 1);
    vertex.Normal = Normalized(glm::mat3(correction) * before.Normal);
}

}  // namespace

ObjectHalf::ObjectHalf(const SliceRequest& request, const Plane& plane, const std::vector<Ref<MeshRenderer>>& renderers)
    : _request(request), _plane(plane) {
    for (const Ref<Rigidbody>& body : request.Target->GetComponentsInChildren<Rigidbody>()) {
        if (body->IsRagdollBone() && body->IsEnabled())
            _limbs.push_back({body, glm::inverse(body->Object().LocalToWorld())});
    }
    for (const Ref<MeshRenderer>& renderer : renderers)
        AddPart(*renderer);
    for (Part& part : _parts)
        ReleaseLostBones(part);
}

bool ObjectHalf::HasPartOf(std::size_t renderer) const {
    return !_parts[renderer].Levels.front().Vertices.empty();
}

void ObjectHalf::AddPart(MeshRenderer& renderer) {
    Part& part = _parts.emplace_back(Part{renderer, MeshPose::Of(renderer)});
    for (const Ref<SceneObject>& bone : part.Pose.Bones)
        part.Bodies.push_back(Rigidbody::AtOrAbove(bone));
    for (const MeshData& level : renderer.GetMesh()->Levels()) {
        MeshHalf half = CutMesh(level, part.Pose, _plane);
        if (part.Levels.empty())
            part.Edges = std::move(half.Edges);
        part.Levels.push_back(std::move(half.Data));
    }
    MeasureFlesh(part);
}

void ObjectHalf::MeasureFlesh(const Part& part) {
    for (const MeshVertex& vertex : part.Levels.front().Vertices) {
        Limb* limb = FindLimb(part.Bodies[part.Pose.MainBoneOf(vertex)]);
        if (!limb)
            continue;
        const Vector3 point = limb->FromWorld * Vector4(part.Pose.PositionOf(vertex), 1);
        if (!limb->Flesh)
            limb->Flesh = Bounds{point, point};
        limb->Flesh->Include(point);
    }
}

ObjectHalf::Limb* ObjectHalf::FindLimb(const Ref<Rigidbody>& body) {
    const auto limb = std::ranges::find(_limbs, body, &Limb::Body);
    return limb != _limbs.end() ? &*limb : nullptr;
}

bool ObjectHalf::IsLost(const Ref<Rigidbody>& body) {
    const Limb* limb = FindLimb(body);
    return limb ? !limb->Flesh : body && !body->IsEnabled();
}

void ObjectHalf::ReleaseLostBones(Part& part) {
    std::vector<std::size_t> keptBones;
    for (std::size_t bone = 0; bone < part.Bodies.size(); ++bone) {
        if (!IsLost(part.Bodies[bone]))
            keptBones.push_back(bone);
    }
    if (keptBones.empty() || keptBones.size() == part.Bodies.size())
        return;

    // A lost bone stays behind when the half falls, and would pull the skin into strings.
    for (MeshData& level : part.Levels) {
        for (MeshVertex& vertex : level.Vertices)
            Reweigh(vertex, part.Pose, keptBones);
    }
    for (CutEdge& edge : part.Edges) {
        for (MeshVertex& vertex : edge.Vertices)
            Reweigh(vertex, part.Pose, keptBones);
    }
}

SceneObject& ObjectHalf::TwinOf(const SceneObject& original, SceneObject& copy) const {
    if (&original == _request.Target.Get())
        return copy;
    return TwinOf(*original.Parent(), copy).Child(original.SiblingIndex());
}

template <class T>
T& ObjectHalf::TwinOf(const Ref<T>& original, SceneObject& copy) const {
    const std::vector<Ref<T>> ofItsKind = original->Object().template GetComponents<T>();
    const auto place = std::ranges::find(ofItsKind, original) - ofItsKind.begin();
    return *TwinOf(original->Object(), copy).template GetComponents<T>().at(place);
}

std::vector<SlicedSide> ObjectHalf::ApplyTo(SceneObject& copy, Ref<Material> capMaterial) {
    std::vector<SlicedSide> sides;
    for (Part& part : _parts)
        sides.push_back(ApplyPart(part, copy, capMaterial));
    for (const Limb& limb : _limbs)
        ApplyLimb(limb, copy);
    return sides;
}

SlicedSide ObjectHalf::ApplyPart(Part& part, SceneObject& copy, Ref<Material> capMaterial) {
    MeshRenderer& renderer = TwinOf(part.Source, copy);
    const Mesh& whole = *part.Source->GetMesh();
    if (part.Levels.front().Vertices.empty()) {
        renderer.SetEnabled(false);
        return {};
    }
    // A hat that the plane has missed keeps its shared mesh, and so stays in its batch.
    const bool isUntouched = part.Edges.empty() && part.Pose.Bones.size() == 1 &&
                             part.Levels.front().TriangleCount() == whole.Levels().front().TriangleCount();
    if (isUntouched)
        return {renderer};

    std::vector<Ref<Material>> materials = renderer.SharedMaterials();
    materials.resize(whole.Levels().front().SubMeshes.size(), renderer.SharedMaterial());
    materials.push_back(capMaterial ? capMaterial : renderer.SharedMaterial());
    renderer.SetSharedMaterials(std::move(materials));

    const auto mesh = std::make_shared<Mesh>(std::move(part.Levels), whole.Skin());
    mesh->SetName(whole.Name());
    renderer.SetMesh(*mesh);

    // The bounds must follow a bone that goes where the half goes.
    const Ref<SceneObject> anchor = part.Pose.Bones[part.Pose.MainBoneOf(mesh->Levels().front().Vertices.front())];
    if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer); skinned && anchor->IsWithin(*_request.Target))
        skinned->SetRootBone(TwinOf(*anchor, copy));
    return {renderer, std::move(part.Edges)};
}

void ObjectHalf::ApplyLimb(const Limb& limb, SceneObject& copy) const {
    for (const Ref<Collider>& collider : _request.Colliders) {
        if (collider && collider->AttachedRigidbody() == limb.Body)
            TrimCollider(*collider, limb, copy);
    }

    Rigidbody& body = TwinOf(limb.Body, copy);
    body.SetVelocity(limb.Body->Velocity());
    body.SetAngularVelocity(limb.Body->AngularVelocity());
    if (limb.Flesh)
        return;
    body.SetEnabled(false);
    if (const Ref<RagdollJoint> joint = body.GetComponent<RagdollJoint>())
        joint->SetEnabled(false);
}

void ObjectHalf::TrimCollider(Collider& collider, const Limb& limb, SceneObject& copy) const {
    Collider& twin = TwinOf(Ref(collider), copy);
    if (!limb.Flesh) {
        twin.SetEnabled(false);
        return;
    }
    if (LiesAbove(collider.WorldShape(), _plane))
        return;

    const Matrix4 toCollider = glm::inverse(collider.Object().LocalToWorld()) * limb.Body->Object().LocalToWorld();
    const Bounds flesh = limb.Flesh->Transformed(toCollider);
    const Bounds own = collider.LocalBounds();
    const Bounds common =
        own.Overlaps(flesh) ? Bounds{glm::max(own.Min, flesh.Min), glm::min(own.Max, flesh.Max)} : flesh;
    twin.FitInto(Bounds::Around(common.Center(), glm::max(common.Size(), MinColliderSize)));
}

}  // namespace throng
