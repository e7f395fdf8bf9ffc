/*
 * Checks and stores a mesh's triangles, and packs vertex colours into bytes. The constructor goes
 * through SetLevels like any later change, so both apply the same checks, work out the bounds
 * afresh and raise the version.
 */
#include "engine/render/Mesh.h"

#include "engine/scene/Engine.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace throng {

namespace {

// An index equal to the vertex count is already too high: with 4 vertices the last valid one is 3.
// The test for an empty list must come first, since an empty range has no maximum.
void CheckIndices(const MeshData& level) {
    for (const std::vector<std::uint32_t>& indices : level.SubMeshes) {
        if (indices.size() % 3 != 0)
            throw std::invalid_argument("a mesh's indices do not make whole triangles");
        if (!indices.empty() && std::ranges::max(indices) >= level.Vertices.size())
            throw std::invalid_argument("a mesh's index names no vertex");
    }
}

// Only the first, finest level is measured; coarser ones are taken to stay within it.
Bounds BoundsOf(const std::vector<MeshData>& levels) {
    if (levels.empty() || levels.front().Vertices.empty())
        return {};
    const std::vector<MeshVertex>& vertices = levels.front().Vertices;
    // Starting from a real vertex keeps the box from taking in a point that the mesh does not
    // have.
    Bounds bounds{vertices.front().Position, vertices.front().Position};
    for (const MeshVertex& vertex : vertices)
        bounds.Include(vertex.Position);
    return bounds;
}

// The corners run bottom left, top left, top right, bottom right. For the first triangle the cross
// product is (0, 1, 0) x (1, 1, 0) = (0, 0, -1), which agrees with the normal.
MeshData MakeQuad() {
    MeshData quad{.Vertices = {}, .SubMeshes = {{0, 1, 2, 0, 2, 3}}};
    for (const Vector2 uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)})
        quad.Vertices.push_back({.Position = {uv - 0.5f, 0}, .Normal = -Axis::Forward, .Uv = uv});
    return quad;
}

struct BuiltInMeshes {
    Mesh Quad{{MakeQuad()}};
};

}  // namespace

PackedColor PackedColor::From(Color color) {
    const auto pack = [](float channel) {
        // The 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. Channels above 1 end
        // at 255; negative ones and NaN fail the comparison and become 0.
        return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
    };
    return {{pack(color.r), pack(color.g), pack(color.b), pack(color.a)}};
}

Color PackedColor::Unpacked() const {
    const Vector4 rgba = Vector4(Channels[0], Channels[1], Channels[2], Channels[3]) / 255.0f;
    return {rgba.r, rgba.g, rgba.b, rgba.a};
}

int MeshData::TriangleCount() const {
    std::size_t indexCount = 0;
    for (const std::vector<std::uint32_t>& indices : SubMeshes)
        indexCount += indices.size();
    return static_cast<int>(indexCount / 3);
}

Mesh::Mesh(std::vector<MeshData> levels, MeshSkin skin) : _skin(std::move(skin)) {
    SetLevels(std::move(levels));
}

void Mesh::SetLevels(std::vector<MeshData> levels) {
    // All levels are checked before anything is replaced, so a throw leaves the old levels, bounds
    // and version as they were.
    std::ranges::for_each(levels, CheckIndices);
    _levels = std::move(levels);
    _bounds = BoundsOf(_levels);
    ++_version;
}

const Mesh& QuadMesh() {
    return EngineState<BuiltInMeshes>().Quad;
}

}  // namespace throng
