#include "engine/slicing/internal/MeshCut.h"

#include "engine/slicing/internal/Triangulation.h"

#include <map>

namespace throng {

namespace {

/// A vertex nearer to the plane than this counts as lying that far off it, so that every cut passes through an edge.
constexpr float PlaneThickness = 1e-4f;

void BlendWeights(const MeshVertex& a, const MeshVertex& b, float t, MeshVertex& blend) {
    struct Influence {
        std::uint8_t Bone = 0;
        float Weight = 0;
    };
    std::array<Influence, 8> influences;
    std::size_t count = 0;
    const auto add = [&](std::uint8_t bone, float weight) {
        const auto known = std::ranges::find(influences.begin(), influences.begin() + count, bone, &Influence::Bone);
        count += known == influences.begin() + count;
        *known = {bone, known->Weight + weight};
    };
    for (int slot = 0; slot < 4; ++slot) {
        add(a.Bones[slot], a.Weights[slot] * (1 - t));
        add(b.Bones[slot], b.Weights[slot] * t);
    }
    std::ranges::sort(influences, std::greater(), &Influence::Weight);
    for (int slot = 0; slot < 4; ++slot) {
        blend.Bones[slot] = influences[slot].Bone;
        blend.Weights[slot] = influences[slot].Weight;
    }
    blend.Weights /= glm::dot(blend.Weights, Vector4(1));
}

MeshVertex Blend(const MeshVertex& a, const MeshVertex& b, float t) {
    MeshVertex blend{Lerp(a.Position, b.Position, t), Normalized(Lerp(a.Normal, b.Normal, t)), Lerp(a.Uv, b.Uv, t),
                     t < 0.5f ? a.Tint : b.Tint};
    BlendWeights(a, b, t, blend);
    return blend;
}

/// Builds one half of one mesh.
class MeshCutter {
public:
    MeshCutter(const MeshData& mesh, const MeshPose& pose, const Plane& plane)
        : _mesh(mesh),
          _pose(pose),
          _plane(plane),
          _heights(pose.HeightsOf(mesh, plane)),
          _copies(mesh.Vertices.size(), NoCopy) {
        // Which side owns the plane itself must not depend on the side that is being built.
        const float tieBreak = glm::dot(plane.Normal, Vector3(1, Pi, Pi * Pi)) > 0 ? 1 : -1;
        _half.Data.Vertices.reserve(mesh.Vertices.size());
        for (float& height : _heights) {
            if (std::abs(height) < PlaneThickness)
                height = tieBreak * PlaneThickness;
        }
    }

    MeshHalf Cut() && {
        for (const std::vector<std::uint32_t>& indices : _mesh.SubMeshes) {
            _half.Data.SubMeshes.emplace_back().reserve(indices.size());
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
                ClipTriangle({indices[i], indices[i + 1], indices[i + 2]});
        }
        _half.Data.SubMeshes.emplace_back();
        while (!_rim.empty())
            AddCap(TakeOutline());
        return std::move(_half);
    }

private:
    static constexpr std::uint32_t NoCopy = ~0U;
    /// Outlines are joined by place, since a crease has several vertices in one spot.
    using Place = std::array<float, 3>;

    Place PlaceOf(std::uint32_t index) const {
        const Vector3 position = _half.Data.Vertices[index].Position;
        return {position.x, position.y, position.z};
    }

    std::uint32_t AddVertex(const MeshVertex& vertex) {
        _half.Data.Vertices.push_back(vertex);
        return static_cast<std::uint32_t>(_half.Data.Vertices.size() - 1);
    }

    std::uint32_t CopyOf(std::uint32_t index) {
        if (_copies[index] == NoCopy)
            _copies[index] = AddVertex(_mesh.Vertices[index]);
        return _copies[index];
    }

    std::uint32_t Crossing(std::uint32_t kept, std::uint32_t lost) {
        const auto [entry, isNew] = _crossings.try_emplace({kept, lost});
        if (isNew) {
            const float t = _heights[kept] / (_heights[kept] - _heights[lost]);
            entry->second = AddVertex(Blend(_mesh.Vertices[kept], _mesh.Vertices[lost], t));
        }
        return entry->second;
    }

    void ClipTriangle(const std::array<std::uint32_t, 3>& corners) {
        std::array<std::uint32_t, 4> polygon{};
        std::size_t count = 0;
        std::uint32_t exit = NoCopy;
        std::uint32_t entry = NoCopy;
        for (std::size_t i = 0; i < 3; ++i) {
            const std::uint32_t from = corners[i];
            const std::uint32_t to = corners[(i + 1) % 3];
            if (_heights[from] > 0)
                polygon[count++] = CopyOf(from);
            if (_heights[from] > 0 && !(_heights[to] > 0))
                polygon[count++] = exit = Crossing(from, to);
            else if (!(_heights[from] > 0) && _heights[to] > 0)
                polygon[count++] = entry = Crossing(to, from);
        }

        std::vector<std::uint32_t>& indices = _half.Data.SubMeshes.back();
        for (std::size_t i = 2; i < count; ++i) {
            for (const std::uint32_t corner : {polygon[0], polygon[i - 1], polygon[i]})
                indices.push_back(corner);
        }
        // The cap shares this edge, so it runs along it the other way.
        if (exit != NoCopy && PlaceOf(entry) != PlaceOf(exit))
            _rim.emplace(PlaceOf(entry), exit);
    }

    /// Empty where the mesh is open and the rim does not come round.
    std::vector<MeshVertex> TakeOutline() {
        std::vector<MeshVertex> outline;
        const Place start = _rim.begin()->first;
        for (auto step = _rim.begin(); step != _rim.end();) {
            const std::uint32_t next = step->second;
            _rim.erase(step);
            outline.push_back(_half.Data.Vertices[next]);
            if (PlaceOf(next) == start)
                return outline;
            step = _rim.find(PlaceOf(next));
        }
        return {};
    }

    void AddCap(std::vector<MeshVertex> outline) {
        const Vector3 outwards = -_plane.Normal;
        const Quaternion ontoPlane = FromToRotation(outwards, Axis::Forward);
        std::vector<Vector2> flat;
        for (MeshVertex& vertex : outline) {
            const Matrix4 toWorld = _pose.MatrixOf(vertex);
            flat.emplace_back(ontoPlane * _pose.PositionOf(vertex));
            // In a mirrored object the outline, like every triangle, runs the other way round.
            flat.back().x *= glm::sign(glm::determinant(glm::mat3(toWorld)));
            vertex.Normal = Normalized(outwards * glm::mat3(toWorld));
        }
        // What runs clockwise is the wall of a hollow, which the cap around it covers.
        if (SignedArea(flat) <= 0)
            return;

        const auto first = static_cast<std::uint32_t>(_half.Data.Vertices.size());
        _half.Data.Vertices.insert(_half.Data.Vertices.end(), outline.begin(), outline.end());
        for (const std::uint32_t index : Triangulate(flat))
            _half.Data.SubMeshes.back().push_back(first + index);
        _half.Edges.push_back({std::move(outline)});
    }

    const MeshData& _mesh;
    const MeshPose& _pose;
    Plane _plane;
    std::vector<float> _heights;
    std::vector<std::uint32_t> _copies;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> _crossings;
    std::multimap<Place, std::uint32_t> _rim;  ///< From each point of the cut to the next one's vertex.
    MeshHalf _half;
};

}  // namespace

MeshHalf CutMesh(const MeshData& mesh, const MeshPose& pose, const Plane& plane) {
    return MeshCutter(mesh, pose, plane).Cut();
}

}  // namespace throng
