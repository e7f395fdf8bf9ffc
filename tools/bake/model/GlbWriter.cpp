/*
 * Serialises a model as a binary glTF file: a fixed header, a JSON chunk of tables and one binary
 * chunk. Adding an accessor appends raw bytes to the shared buffer and rows to the view and
 * accessor tables, and the returned index is what the JSON refers to. Meshes go first because
 * nodes look up their indices; nodes go before the skin, which needs the joints they gather. The
 * buffer's length is written only after the skin has added its matrices. Geometry, node placements
 * and bind matrices are all mirrored in X, so they have to change together.
 */
#include "bake/model/GlbWriter.h"

#include "bake/model/Rig.h"
#include "engine/data/Formats.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <map>

namespace throng::model {

namespace {

// Vertex data, indices and header words are copied from memory without swapping bytes.
static_assert(std::endian::native == std::endian::little, "glTF is little-endian");

// The values are the numeric codes that glTF stores in an accessor's componentType.
enum class ComponentType { UnsignedByte = 5121, UnsignedInt = 5125, Float = 5126 };

// Negates x. It is its own inverse, which AddSkin relies on.
const Matrix4 MirrorX{-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

DataNode MapOf(std::initializer_list<DataNode::Entry> entries) {
    DataNode map = DataNode::Map();
    for (const auto& [key, value] : entries)
        map.Set(key, value);
    return map;
}

template <class... Items>
DataNode ListOf(Items... items) {
    return DataNode::List(std::vector<DataNode>{DataNode(items)...});
}

DataNode ListOf(Vector3 vector) {
    return ListOf(vector.x, vector.y, vector.z);
}

/// Gives the index by which the rest of the file refers to the item.
int Push(DataNode& list, DataNode item) {
    list.Add(std::move(item));
    return static_cast<int>(list.Items().size()) - 1;
}

// Four bytes, lowest first: 12 becomes 0C 00 00 00. Larger values than 32 bits hold are cut off.
std::string Word(std::size_t value) {
    const auto bytes = std::bit_cast<std::array<char, 4>>(static_cast<std::uint32_t>(value));
    return {bytes.begin(), bytes.end()};
}

// glTF wants chunks to end on a multiple of 4 bytes, so 13 bytes of content grow to (13 + 3) / 4 *
// 4 = 16. The length is taken after padding, and leaves out the 8 bytes of length and type.
std::string Chunk(std::string_view type, std::string bytes, char padding) {
    bytes.resize((bytes.size() + 3) / 4 * 4, padding);
    return Word(bytes.size()).append(type).append(bytes);
}

/// Gathers the tables and the buffer of one file.
class GlbWriter {
public:
    explicit GlbWriter(const Model& model) : _model(model) {}

    // Moves the tables out of the writer, so it can be called only once.
    std::string Write() {
        for (const ModelMesh& mesh : _model.Meshes)
            AddMesh(mesh);
        const DataNode roots = AddNodes(_model.Nodes);
        // The only material, which is why each primitive refers to index 0.
        const DataNode material = MapOf(
            {{"name", "White"}, {"pbrMetallicRoughness", MapOf({{"metallicFactor", 0.0}, {"roughnessFactor", 0.4}})}});

        DataNode file = MapOf({{"asset", MapOf({{"version", "2.0"}, {"generator", "throng-bake"}})},
                               {"scene", 0},
                               {"scenes", ListOf(MapOf({{"nodes", roots}}))},
                               {"materials", ListOf(material)}});
        if (!_joints.Items().empty())
            file.Set("skins", ListOf(AddSkin()));
        file.Set("nodes", DataNode::List(std::move(_nodes)));
        file.Set("meshes", std::move(_meshes));
        file.Set("accessors", std::move(_accessors));
        file.Set("bufferViews", std::move(_views));
        file.Set("buffers", ListOf(MapOf({{"byteLength", static_cast<int>(_buffer.size())}})));

        constexpr std::size_t HeaderSize = 12;
        // The explicit length keeps the zero byte that completes the four-character chunk type.
        const std::string chunks = Chunk("JSON", ToJson(file), ' ') + Chunk({"BIN\0", 4}, _buffer, '\0');
        return "glTF" + Word(2) + Word(HeaderSize + chunks.size()) + chunks;
    }

private:
    // Copies the values as they lie in memory, so T must be packed exactly as type and component
    // say. Nothing pads the buffer between views: T's size has to stay a multiple of 4, or a later
    // float view would start misaligned. The caller may pass a map that already holds extra keys,
    // such as min and max.
    template <class T>
    int AddAccessor(const std::vector<T>& values, const char* type, ComponentType component,
                    DataNode accessor = DataNode::Map()) {
        const std::size_t size = values.size() * sizeof(T);
        // The offset is the buffer's size before the append below.
        const DataNode view = MapOf(
            {{"buffer", 0}, {"byteOffset", static_cast<int>(_buffer.size())}, {"byteLength", static_cast<int>(size)}});
        _buffer.append(reinterpret_cast<const char*>(values.data()), size);
        accessor.Set("bufferView", Push(_views, view));
        accessor.Set("componentType", static_cast<int>(component));
        accessor.Set("type", type);
        accessor.Set("count", static_cast<int>(values.size()));
        return Push(_accessors, std::move(accessor));
    }

    // Vertices interleave their members, while the views written here have no stride, so each
    // member is first copied into an array of its own.
    template <class T>
    static std::vector<T> Column(const Surface& surface, T Vertex::* member) {
        std::vector<T> values;
        for (const Vertex& vertex : surface.Vertices)
            values.push_back(vertex.*member);
        return values;
    }

    DataNode AddAttributes(const Surface& surface, bool isSkinned) {
        using enum ComponentType;
        // glTF requires min and max on positions. The surface is already mirrored here, so the
        // range fits the bytes written.
        const Bounds bounds = surface.GetBounds();
        const DataNode range = MapOf({{"min", ListOf(bounds.Min)}, {"max", ListOf(bounds.Max)}});
        DataNode attributes =
            MapOf({{"POSITION", AddAccessor(Column(surface, &Vertex::Position), "VEC3", Float, range)},
                   {"NORMAL", AddAccessor(Column(surface, &Vertex::Normal), "VEC3", Float)}});
        // Texture coordinates that are all zero and tints that are all white are left out to save
        // space; white is also what glTF assumes without a colour.
        if (std::ranges::any_of(surface.Vertices, [](const Vertex& vertex) { return vertex.Uv != Vector2(); }))
            attributes.Set("TEXCOORD_0", AddAccessor(Column(surface, &Vertex::Uv), "VEC2", Float));
        if (std::ranges::any_of(surface.Vertices, [](const Vertex& vertex) { return vertex.Tint != Color::White(); }))
            attributes.Set("COLOR_0", AddAccessor(Column(surface, &Vertex::Tint), "VEC4", Float));
        if (isSkinned) {
            attributes.Set("JOINTS_0", AddAccessor(Column(surface, &Vertex::Joints), "VEC4", UnsignedByte));
            attributes.Set("WEIGHTS_0", AddAccessor(Column(surface, &Vertex::Weights), "VEC4", Float));
        }
        return attributes;
    }

    void AddMesh(const ModelMesh& mesh) {
        // Names lead to the finest level. With 3 levels each, the first mesh takes indices 0 to 2
        // and the second starts at 3; the coarser levels are found only by their _LOD names.
        _meshIndices[mesh.Name] = static_cast<int>(_meshes.Items().size());
        for (std::size_t level = 0; level < mesh.Levels.size(); ++level) {
            // A copy, since the model itself stays in engine space.
            Surface surface = mesh.Levels[level];
            surface.Transform(MirrorX);
            const DataNode primitive =
                MapOf({{"attributes", AddAttributes(surface, mesh.IsSkinned())},
                       {"indices", AddAccessor(surface.Indices, "SCALAR", ComponentType::UnsignedInt)},
                       {"material", 0}});
            const std::string name = level == 0 ? mesh.Name : fmt::format("{}_LOD{}", mesh.Name, level);
            _meshes.Add(MapOf({{"name", name}, {"primitives", ListOf(primitive)}}));
        }
    }

    /// Parents come before their children, which is also the order of the rig's joints.
    DataNode AddNodes(std::span<const Node> nodes) {
        DataNode indices = DataNode::List();
        for (const Node& node : nodes) {
            const auto index = static_cast<int>(_nodes.size());
            indices.Add(index);
            if (node.IsBone)
                _joints.Add(index);
            _nodes.push_back(DescribeNode(node));
            if (!node.Children.empty()) {
                DataNode children = AddNodes(node.Children);
                // Looked up by index after the recursion, because adding the children may have
                // moved the vector's storage.
                _nodes[index].Set("children", std::move(children));
            }
        }
        return indices;
    }

    // Mirroring in X negates the position's x and the rotation's y and z, and leaves the scale
    // alone. A node at (2, 1, 0) is written at (-2, 1, 0).
    DataNode DescribeNode(const Node& node) const {
        const auto& [position, rotation, scale] = node.Place;
        DataNode data = MapOf({{"name", node.Name},
                               {"translation", ListOf(-position.x, position.y, position.z)},
                               {"rotation", ListOf(rotation.x, -rotation.y, -rotation.z, rotation.w)},
                               {"scale", ListOf(scale)}});
        if (!node.MeshName.IsNull()) {
            const ModelMesh& mesh = _model.FindMesh(node.MeshName);
            data.Set("mesh", _meshIndices.at(mesh.Name));
            if (mesh.IsSkinned())
                data.Set("skin", 0);
        }
        return data;
    }

    DataNode AddSkin() {
        // The matrices must come in the same order as the indices in _joints, since glTF pairs
        // them by position.
        const Rig rig(_model.Nodes);
        std::vector<Matrix4> inverseBinds;
        // With the mirror on both sides this is the inverse of the mirrored rest pose. A joint
        // resting at x = 2 is written at x = -2, and its matrix moves vertices by +2.
        for (const Rig::Joint& joint : rig.Joints())
            inverseBinds.push_back(MirrorX * glm::inverse(joint.Rest) * MirrorX);
        return MapOf(
            {{"joints", _joints}, {"inverseBindMatrices", AddAccessor(inverseBinds, "MAT4", ComponentType::Float)}});
    }

    // Held by reference, so the model must outlive the writer.
    const Model& _model;
    std::map<std::string, int> _meshIndices;
    std::vector<DataNode> _nodes;
    DataNode _joints = DataNode::List();
    DataNode _meshes = DataNode::List();
    DataNode _accessors = DataNode::List();
    DataNode _views = DataNode::List();
    std::string _buffer;
};

}  // namespace

std::string WriteGlb(const Model& model) {
    return GlbWriter(model).Write();
}

}  // namespace throng::model
