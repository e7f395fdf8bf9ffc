/*
 * Holds the operations that build and rework a triangle mesh. Vertices come first, with normals;
 * triangles are then added by index and wound to agree with those normals. The later steps keep
 * winding and indices consistent, so they can follow one another.
 */
#include "bake/model/Surface.h"

#include "bake/model/Budget.h"

#include <fmt/format.h>
#include <meshoptimizer.h>

#include <stdexcept>

namespace throng::model {

namespace {

// Its length is twice the area of the triangle, and its direction follows the winding.
Vector3 AreaNormal(const Vertex& a, const Vertex& b, const Vertex& c) {
    return glm::cross(b.Position - a.Position, c.Position - a.Position);
}

}  // namespace

std::uint32_t Surface::AddVertex(Vector3 position, Vector3 normal) {
    // Stops a shape of thousands of sides before it takes the memory, rather than once it is built.
    if (Vertices.size() == MostVerticesInAShape) {
        throw std::runtime_error(fmt::format(
            "a part has more than {} corners, more than a whole model may have: give it fewer sides, steps or points",
            MostVerticesInAShape));
    }
    Vertices.push_back({.Position = position, .Normal = Normalized(normal)});
    return static_cast<std::uint32_t>(Vertices.size() - 1);
}

void Surface::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    constexpr float NoArea = 1e-6f;
    const Vector3 normal = AreaNormal(Vertices[a], Vertices[b], Vertices[c]);
    if (glm::length(normal) < NoArea)
        return;
    // Compares against the sum of the three normals, so the vertices must have theirs before a
    // triangle is added.
    if (glm::dot(normal, Vertices[a].Normal + Vertices[b].Normal + Vertices[c].Normal) < 0)
        std::swap(b, c);
    Indices.insert(Indices.end(), {a, b, c});
}

// Works on the whole vertex list, which therefore must hold nothing but complete rows. With rows
// of 3, the first quad is 0, 1, 4, 3.
void Surface::JoinRows(std::uint32_t rowLength) {
    for (std::uint32_t i = 0; i + rowLength < Vertices.size(); ++i) {
        // The last vertex of a row has no right neighbour; the next index already belongs to the
        // following row.
        if ((i + 1) % rowLength == 0)
            continue;
        AddTriangle(i, i + 1, i + rowLength + 1);
        AddTriangle(i, i + rowLength + 1, i + rowLength);
    }
}

void Surface::Append(const Surface& other) {
    const auto first = static_cast<std::uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), other.Vertices.begin(), other.Vertices.end());
    for (const std::uint32_t index : other.Indices)
        Indices.push_back(first + index);
}

void Surface::Transform(const Matrix4& matrix) {
    // Under uneven scaling the plain matrix would tilt normals off the surface; the inverse
    // transpose keeps them perpendicular.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : Vertices) {
        vertex.Position = matrix * Vector4(vertex.Position, 1);
        vertex.Normal = Normalized(normalMatrix * vertex.Normal);
    }
    // A reflection turns triangles inside out, so two corners are swapped to make them face
    // outwards again.
    if (glm::determinant(matrix) < 0) {
        for (std::size_t i = 0; i < Indices.size(); i += 3)
            std::swap(Indices[i + 1], Indices[i + 2]);
    }
}

void Surface::Flatten() {
    std::vector<Vertex> corners;
    // Gives each index a vertex of its own, since a shared vertex can't hold the normals of
    // several triangles. Afterwards the indices simply count up from 0.
    for (std::uint32_t& index : Indices) {
        corners.push_back(Vertices[index]);
        index = static_cast<std::uint32_t>(corners.size() - 1);
    }
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        // A triangle without area has no direction to normalize, so there must be none left by
        // now.
        const Vector3 normal = glm::normalize(AreaNormal(corners[i], corners[i + 1], corners[i + 2]));
        corners[i].Normal = corners[i + 1].Normal = corners[i + 2].Normal = normal;
    }
    Vertices = std::move(corners);
}

void Surface::Compact() {
    // The triangle order has to be settled first, because the second call lays out the vertices in
    // the order in which triangles use them. It returns how many are in use, and the resize cuts
    // off the rest.
    meshopt_optimizeVertexCache(Indices.data(), Indices.data(), Indices.size(), Vertices.size());
    Vertices.resize(meshopt_optimizeVertexFetch(Vertices.data(), Indices.data(), Indices.size(), Vertices.data(),
                                                Vertices.size(), sizeof(Vertex)));
}

Bounds Surface::GetBounds() const {
    if (Vertices.empty())
        return {};
    // Starts from a real vertex, so that the origin is not included by accident.
    Bounds bounds{Vertices.front().Position, Vertices.front().Position};
    for (const Vertex& vertex : Vertices)
        bounds.Include(vertex.Position);
    return bounds;
}

}  // namespace throng::model
