/*
 * Groups the objects' renderers by material list, bakes each group into one mesh in the root's
 * space and shows it through a new child object. CombineStaticMeshes gathers the groups before it
 * merges any of them, as Merge switches the source renderers off. Merge passes each source mesh to
 * Append, which adds its transformed vertices and shifted indices to the result.
 */
#include "engine/render/StaticBatching.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Objects.h"

namespace throng {

namespace {

/// Renderers that look alike but for their meshes.
struct Batch {
    std::vector<Ref<Material>> Materials;
    std::vector<Ref<MeshRenderer>> Renderers;
};

void Append(MeshData& merged, const MeshData& source, const Matrix4& pose) {
    const auto firstVertex = static_cast<std::uint32_t>(merged.Vertices.size());
    // Normals need the inverse transpose, as a pose with uneven scale would otherwise tilt them
    // off their surfaces.
    const glm::mat3 normalPose = glm::transpose(glm::inverse(glm::mat3(pose)));
    for (MeshVertex vertex : source.Vertices) {
        vertex.Position = pose * Vector4(vertex.Position, 1);
        vertex.Normal = Normalized(normalPose * vertex.Normal);
        merged.Vertices.push_back(vertex);
    }

    // A mirroring pose turns the winding of triangles round, so their indices are reversed to keep
    // the front faces in front.
    const bool isMirrored = glm::determinant(glm::mat3(pose)) < 0;
    // Submesh i of a source goes into submesh i of the result, so that the shared material list
    // still fits.
    merged.SubMeshes.resize(std::max(merged.SubMeshes.size(), source.SubMeshes.size()));
    for (std::size_t i = 0; i < source.SubMeshes.size(); ++i) {
        std::vector<std::uint32_t> indices = source.SubMeshes[i];
        if (isMirrored)
            std::ranges::reverse(indices);
        for (const std::uint32_t index : indices)
            merged.SubMeshes[i].push_back(firstVertex + index);
    }
}

void Merge(const Batch& batch, SceneObject& root) {
    const Matrix4 worldToRoot = glm::inverse(root.LocalToWorld());
    MeshData merged;
    for (const Ref<MeshRenderer>& source : batch.Renderers) {
        // Takes the mesh's first level; CombineStaticMeshes has skipped meshes that have none.
        Append(merged, source->GetMesh()->Levels().front(), worldToRoot * source->Object().LocalToWorld());
        source->SetEnabled(false);
    }
    const auto mesh = std::make_shared<Mesh>(std::vector{std::move(merged)});
    const Ref<MeshRenderer> renderer = CreateObject("StaticBatch", root)->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterials(batch.Materials);
    renderer->SetMesh(*mesh);
}

}  // namespace

void CombineStaticMeshes(std::span<const Ref<SceneObject>> objects, SceneObject& root) {
    std::vector<Batch> batches;
    for (const Ref<SceneObject>& object : objects) {
        const Ref<MeshRenderer> renderer = object ? object->GetComponent<MeshRenderer>() : nullptr;
        if (!renderer || !renderer->IsActiveAndEnabled() || !renderer->GetMesh() ||
            renderer->GetMesh()->Levels().empty())
            continue;
        // Lists match if they hold equal materials in the same order.
        auto batch = std::ranges::find(batches, renderer->SharedMaterials(), &Batch::Materials);
        if (batch == batches.end())
            batch = batches.insert(batch, {.Materials = renderer->SharedMaterials()});
        batch->Renderers.push_back(renderer);
    }
    for (const Batch& batch : batches)
        Merge(batch, root);
}

}  // namespace throng
