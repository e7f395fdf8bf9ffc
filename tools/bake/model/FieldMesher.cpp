#include "bake/model/FieldMesher.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <limits>

namespace throng::model {

namespace {

using Cell = glm::ivec3;

/// Samples a field on a grid and stretches a net over it: a vertex in each cell that the surface passes through, and a
/// quad across each edge that it crosses.
class SurfaceNet {
public:
    SurfaceNet(const DistanceField& field, float cellSize)
        : _field(field),
          _cellSize(cellSize),
          _size(Cell(field.GetBounds().Size() / cellSize) + 5),
          _origin(field.GetBounds().Center() - Vector3(_size - 1) * cellSize / 2.0f),
          _distances(static_cast<std::size_t>(_size.x) * _size.y * _size.z),
          _vertexOfCell(_distances.size(), NoVertex) {}

    Surface Build() {
        for (int z = 0; z < _size.z; ++z) {
            for (int y = 0; y < _size.y; ++y)
                SampleRow(y, z);
        }
        for (int z = 1; z + 1 < _size.z; ++z) {
            for (int y = 1; y + 1 < _size.y; ++y) {
                for (int x = 1; x + 1 < _size.x; ++x)
                    AddQuads({x, y, z});
            }
        }
        return std::move(_surface);
    }

private:
    static constexpr std::uint32_t NoVertex = ~0u;

    std::size_t IndexOf(Cell cell) const {
        return (static_cast<std::size_t>(cell.z) * _size.y + cell.y) * _size.x + cell.x;
    }
    Vector3 PositionOf(Vector3 cell) const { return _origin + cell * _cellSize; }

    /// Far from the surface only the sign matters, so one sample stands for several.
    void SampleRow(int y, int z) {
        constexpr float Caution = 0.7f;
        for (int x = 0; x < _size.x;) {
            const float distance = _field.Distance(PositionOf(Cell(x, y, z)));
            const int run = Clamp(ToInt(Caution * std::abs(distance) / _cellSize), 1, _size.x - x);
            std::fill_n(&_distances[IndexOf({x, y, z})], run, distance);
            x += run;
        }
    }

    void AddQuads(Cell corner) {
        const std::size_t index = IndexOf(corner);
        const bool isInside = _distances[index] < 0;
        const std::array<int, 3> strides{1, _size.x, _size.x * _size.y};
        for (int axis = 0; axis < 3; ++axis) {
            if (isInside == (_distances[index + strides[axis]] < 0))
                continue;
            Cell u;
            Cell v;
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            if (!isInside)
                std::swap(u, v);
            const std::array quad{VertexIn(corner - u - v), VertexIn(corner - v), VertexIn(corner),
                                  VertexIn(corner - u)};
            _surface.Indices.insert(_surface.Indices.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
        }
    }

    std::uint32_t VertexIn(Cell cell) {
        std::uint32_t& vertex = _vertexOfCell[IndexOf(cell)];
        if (vertex == NoVertex) {
            vertex = static_cast<std::uint32_t>(_surface.Vertices.size());
            _surface.Vertices.push_back(_field.VertexNear(PositionOf(Vector3(cell) + 0.5f)));
        }
        return vertex;
    }

    const DistanceField& _field;
    float _cellSize;
    Cell _size;
    Vector3 _origin;
    std::vector<float> _distances;
    std::vector<std::uint32_t> _vertexOfCell;
    Surface _surface;
};

/// What the triangles around a vertex have in common.
struct Neighbourhood {
    Vector3 Normal;    ///< The mean of their normals by area: the sharper the vertex, the shorter.
    Vector3 WorstFit;  ///< The mean of their centres, leaning to those that miss the field by most.
    float Gap = 0;     ///< How far their centres lie below the field's surface.
};

std::vector<Neighbourhood> Neighbourhoods(const Surface& surface, const DistanceField& field) {
    constexpr float LeastError = 1e-3f;
    std::vector<Neighbourhood> sums(surface.Vertices.size());
    std::vector<float> areas(sums.size(), std::numeric_limits<float>::min());
    std::vector<float> errors = areas;
    for (std::size_t i = 0; i < surface.Indices.size(); i += 3) {
        const auto corners = std::span(surface.Indices).subspan(i, 3);
        const Vector3 a = surface.Vertices[corners[0]].Position;
        const Vector3 b = surface.Vertices[corners[1]].Position;
        const Vector3 c = surface.Vertices[corners[2]].Position;
        const Vector3 center = (a + b + c) / 3.0f;
        const Vector3 normal = glm::cross(b - a, c - a);
        const float area = glm::length(normal);
        const float gap = -field.Distance(center);
        const float error = std::sqrt(area * (std::abs(gap) + LeastError));
        for (const std::uint32_t corner : corners) {
            sums[corner].Normal += normal;
            sums[corner].WorstFit += center * error;
            sums[corner].Gap += gap * area;
            areas[corner] += area;
            errors[corner] += error;
        }
    }
    for (std::size_t i = 0; i < sums.size(); ++i)
        sums[i] = {sums[i].Normal / areas[i], sums[i].WorstFit / errors[i], sums[i].Gap / areas[i]};
    return sums;
}

/// Slides the vertices over the field until the triangles miss it about equally, which rounds the silhouette.
void Relax(Surface& surface, const DistanceField& field) {
    constexpr int Rounds = 3;
    constexpr float Pull = 0.5f;
    // Sharp vertices stay, or limbs would grow shorter.
    constexpr float Sharp = 0.82f;
    constexpr float Blunt = 0.95f;
    for (int round = 0; round < Rounds; ++round) {
        const std::vector<Neighbourhood> around = Neighbourhoods(surface, field);
        for (std::size_t i = 0; i < around.size(); ++i) {
            Vertex& vertex = surface.Vertices[i];
            const Vector3 slide = ProjectOnPlane(around[i].WorstFit - vertex.Position, vertex.Normal);
            vertex = field.VertexNear(vertex.Position +
                                      slide * Pull * InverseLerp(Sharp, Blunt, glm::length(around[i].Normal)));
        }
    }
}

/// Flat triangles sink below a curved surface, which would make coarse levels look thin; and the field's normal in a
/// crease would smear over the large triangles beside it.
void Plump(Surface& surface, const DistanceField& field) {
    // Over a whole triangle the gap averages three quarters of that at its centre.
    constexpr float MeanGap = 0.75f;
    constexpr float AgreeingNormals = 0.97f;
    constexpr float DisagreeingNormals = 0.85f;
    const std::vector<Neighbourhood> around = Neighbourhoods(surface, field);
    for (std::size_t i = 0; i < around.size(); ++i) {
        Vertex& vertex = surface.Vertices[i];
        vertex.Position += vertex.Normal * (MeanGap * around[i].Gap);
        const Vector3 meshNormal = Normalized(around[i].Normal);
        const float doubt = InverseLerp(AgreeingNormals, DisagreeingNormals, glm::dot(vertex.Normal, meshNormal));
        vertex.Normal = Normalized(vertex.Normal + meshNormal * doubt);
    }
}

}  // namespace

Surface MeshField(const DistanceField& field, int triangles) {
    // Gives the simplifier about ten triangles to choose from for each that it keeps.
    constexpr float CellsPerTriangle = 8;
    constexpr int FewestTriangles = 200;
    const Vector3 size = field.GetBounds().Size();
    const float area = 2 * (size.x * size.y + size.y * size.z + size.z * size.x);
    const float cells = CellsPerTriangle * static_cast<float>(std::max(triangles, FewestTriangles));
    return SurfaceNet(field, std::sqrt(area / cells)).Build();
}

Surface Simplify(const Surface& dense, int triangles, const DistanceField& field, const Rig& rig) {
    if (dense.Indices.empty())
        return {};
    std::vector<Vector3> posed;
    for (const Vertex& vertex : dense.Vertices)
        posed.push_back(rig.PositionWhileSimplifying(vertex));

    constexpr float AnyError = 1;
    Surface surface = dense;
    const std::size_t wanted = std::min(dense.Indices.size(), 3 * static_cast<std::size_t>(triangles));
    surface.Indices.resize(meshopt_simplify(surface.Indices.data(), dense.Indices.data(), dense.Indices.size(),
                                            &posed[0].x, posed.size(), sizeof(Vector3), wanted, AnyError, 0, nullptr));
    surface.Compact();
    Relax(surface, field);
    Plump(surface, field);
    return surface;
}

}  // namespace throng::model
