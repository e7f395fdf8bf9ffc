#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace throng::model {

struct Vertex {
    Vector3 Position;
    Vector3 Normal;
    Vector2 Uv;
    Color Tint;
    glm::u8vec4 Joints;
    Vector4 Weights;  ///< All 0 for a vertex that follows no bone.
};

/// Triangles in engine space, wound so that (b - a) x (c - a) points outwards.
struct Surface {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;

    std::uint32_t AddVertex(Vector3 position, Vector3 normal);
    /// Winds the triangle to agree with its normals, and drops it if it has no area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Joins the vertices so far, taken as rows of the given length, into quads.
    void JoinRows(std::uint32_t rowLength);
    void Append(const Surface& other);

    void Transform(const Matrix4& matrix);
    /// Gives every triangle its own normal.
    void Flatten();
    /// Drops the vertices that no triangle uses, and orders the rest for the vertex cache.
    void Compact();

    Bounds GetBounds() const;
    std::size_t TriangleCount() const { return Indices.size() / 3; }
};

}  // namespace throng::model
