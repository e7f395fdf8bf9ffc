#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Asset.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace throng {

/// A colour in the four bytes that the graphics driver reads.
struct PackedColor {
    std::array<std::uint8_t, 4> Channels{255, 255, 255, 255};

    static PackedColor From(Color color);
    Color Unpacked() const;
    bool operator==(const PackedColor&) const = default;
};

struct MeshVertex {
    Vector3 Position;
    Vector3 Normal = Axis::Up;
    Vector2 Uv;  ///< From the picture's bottom left corner.
    PackedColor Tint;
    std::array<std::uint8_t, 4> Bones{};
    Vector4 Weights{1, 0, 0, 0};
};

/// The triangles of one detail level. cross(b - a, c - a) points out of a triangle's front, which is clockwise on
/// screen.
struct MeshData {
    std::vector<MeshVertex> Vertices;
    /// Three indices a triangle. Each sub-mesh is drawn with the renderer's material of the same number.
    std::vector<std::vector<std::uint32_t>> SubMeshes;

    int TriangleCount() const;
};

/// The bones that a mesh's vertices follow, by the numbers that the vertices use.
struct MeshSkin {
    std::vector<std::string> BoneNames;
    /// Takes a point of the mesh into each bone's space.
    std::vector<Matrix4> BindPoses;
};

/// A shape at one or more levels of detail. One that is made with make_shared lives as long as a renderer shows it.
class Mesh final : public Asset, public std::enable_shared_from_this<Mesh> {
public:
    Mesh() = default;
    /// The finest level comes first. Throws std::invalid_argument for an index that names no vertex.
    explicit Mesh(std::vector<MeshData> levels, MeshSkin skin = {});

    void SetLevels(std::vector<MeshData> levels);
    const std::vector<MeshData>& Levels() const { return _levels; }
    const MeshSkin& Skin() const { return _skin; }
    bool IsSkinned() const { return !_skin.BindPoses.empty(); }
    const Bounds& LocalBounds() const { return _bounds; }
    /// Changes with every SetLevels.
    int Version() const { return _version; }

private:
    std::vector<MeshData> _levels;
    MeshSkin _skin;
    Bounds _bounds;
    int _version = 0;
};

/// A square of side 1 around the origin that faces -Z.
const Mesh& QuadMesh();

}  // namespace throng
