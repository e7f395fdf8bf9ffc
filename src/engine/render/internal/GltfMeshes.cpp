/*
 * Turns the primitives and skins of a loaded glTF model into engine vertices, indices and bind
 * poses. Every number passes through one accessor reader, which checks at construction that the
 * accessor fits its buffer and on each read that the element exists. Engine space has the opposite
 * X, so positions, normals, triangle winding and bind poses are all mirrored; they must change
 * together, or meshes turn inside out or skinning breaks. Damaged data ends in an exception, so no
 * half-read mesh is returned.
 */
#include "engine/render/internal/GltfMeshes.h"

#include <cstring>
#include <numeric>

namespace throng {

namespace {

/// Reads the elements of a glTF accessor as numbers, whatever they are stored as.
class AccessorReader {
public:
    // Keeps a reference to the accessor and a pointer into the buffer, so the model must outlive
    // the reader and stay unchanged. An index of -1, glTF's "none", becomes a huge unsigned one,
    // and `at` throws.
    AccessorReader(const tinygltf::Model& model, int index) : _accessor(model.accessors.at(index)) {
        const tinygltf::BufferView& view = model.bufferViews.at(_accessor.bufferView);
        const std::vector<unsigned char>& bytes = model.buffers.at(view.buffer).data;
        _stride = _accessor.ByteStride(view);
        _componentSize = tinygltf::GetComponentSizeInBytes(_accessor.componentType);
        _componentCount = tinygltf::GetNumComponentsInType(_accessor.type);
        const std::size_t begin = view.byteOffset + _accessor.byteOffset;
        // The count is bounded before it is multiplied by the stride, since a huge one could wrap
        // round and pass the next test. A count of zero is refused because Count() - 1 would wrap.
        const bool isPlausible = _stride > 0 && Count() > 0 && Count() <= bytes.size() && begin <= bytes.size();
        // The last element needs its own bytes but no full stride: three positions of 12 bytes at
        // a stride of 32 need 2 * 32 + 12 = 76 bytes, not 96.
        if (!isPlausible || begin + (Count() - 1) * _stride + _componentSize * _componentCount > bytes.size())
            throw std::runtime_error("an accessor lies outside its buffer");
        _first = &bytes[begin];
    }

    std::size_t Count() const { return _accessor.count; }

    double Number(std::size_t element, std::size_t component = 0) const {
        // Attributes of one primitive may differ in length. ReadVertices loops over the count of
        // positions, so a shorter attribute ends here instead of reading past its data.
        if (element >= Count() || component >= _componentCount)
            throw std::runtime_error("an accessor is too short");
        const unsigned char* bytes = _first + element * _stride + component * _componentSize;
        switch (_accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Load<std::uint8_t>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Load<std::uint16_t>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Load<std::uint32_t>(bytes);
        default: throw std::runtime_error("an accessor holds an unsupported kind of number");
        }
    }

    /// Components that the accessor lacks are 1.
    Vector4 Vector(std::size_t element) const {
        // A colour stored as RGB thus gets an alpha of 1, and a position a w of 1.
        Vector4 vector(1);
        for (int i = 0; i < 4 && std::cmp_less(i, _componentCount); ++i)
            vector[i] = static_cast<float>(Number(element, i));
        return vector;
    }

private:
    template <class T>
    double Load(const unsigned char* bytes) const {
        T value;
        // Copied because the bytes need not be aligned for T.
        std::memcpy(&value, bytes, sizeof value);
        const double number = value;
        if (!std::isfinite(number))
            throw std::runtime_error("an accessor holds a value that is not a number");
        // A normalized byte of 51 becomes 51 / 255 = 0.2. Joints and indices that are not
        // normalized stay whole numbers.
        return _accessor.normalized && std::is_integral_v<T> ? number / std::numeric_limits<T>::max() : number;
    }

    const tinygltf::Accessor& _accessor;
    const unsigned char* _first = nullptr;
    int _stride = 0;
    std::size_t _componentSize = 0;
    std::size_t _componentCount = 0;
};

Vector3 Mirrored(Vector3 vector) {
    return {-vector.x, vector.y, vector.z};
}

// The positions set the number of vertices. An optional attribute that is missing leaves the
// defaults of MeshVertex in place.
std::vector<MeshVertex> ReadVertices(const tinygltf::Model& model, const tinygltf::Primitive& primitive) {
    if (!primitive.attributes.contains("POSITION") || !primitive.attributes.contains("NORMAL"))
        throw std::runtime_error("a mesh lacks positions or normals");
    std::vector<MeshVertex> vertices(AccessorReader(model, primitive.attributes.at("POSITION")).Count());
    const auto read = [&](const std::string& attribute, void (*store)(MeshVertex&, Vector4)) {
        if (!primitive.attributes.contains(attribute))
            return;
        const AccessorReader reader(model, primitive.attributes.at(attribute));
        for (std::size_t i = 0; i < vertices.size(); ++i)
            store(vertices[i], reader.Vector(i));
    };
    read("POSITION", [](MeshVertex& vertex, Vector4 value) { vertex.Position = Mirrored(value); });
    read("NORMAL", [](MeshVertex& vertex, Vector4 value) { vertex.Normal = Mirrored(value); });
    // V is counted from the other end: 0.25 becomes 0.75. This matches UploadPicture, which stores
    // the bottom row first.
    read("TEXCOORD_0", [](MeshVertex& vertex, Vector4 value) { vertex.Uv = {value.x, 1 - value.y}; });
    read("COLOR_0", [](MeshVertex& vertex, Vector4 value) {
        vertex.Tint = PackedColor::From({value.r, value.g, value.b, value.a});
    });
    read("WEIGHTS_0", [](MeshVertex& vertex, Vector4 value) { vertex.Weights = value; });
    read("JOINTS_0", [](MeshVertex& vertex, Vector4 value) {
        // A bone index is kept in one byte, and the clamp keeps the conversion within its range.
        for (int i = 0; i < 4; ++i)
            vertex.Bones[i] = static_cast<std::uint8_t>(Clamp(value[i], 0.0f, 255.0f));
    });
    return vertices;
}

std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& model, const tinygltf::Primitive& primitive,
                                       std::size_t vertexCount) {
    // A primitive without indices uses its vertices in order, so it gets 0, 1, 2 and so on, and is
    // then mirrored like any other.
    std::vector<std::uint32_t> indices(vertexCount);
    std::iota(indices.begin(), indices.end(), 0);
    if (primitive.indices >= 0) {
        const AccessorReader reader(model, primitive.indices);
        indices.resize(reader.Count());
        for (std::size_t i = 0; i < indices.size(); ++i)
            indices[i] = ToInt(reader.Number(i));
    }
    // Mirroring turns the triangles inside out.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        std::swap(indices[i + 1], indices[i + 2]);
    return indices;
}

}  // namespace

MeshData ReadGltfMesh(const tinygltf::Model& model, const tinygltf::Mesh& mesh) {
    MeshData data;
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
            throw std::runtime_error(fmt::format("the mesh '{}' is not made of triangles", mesh.name));
        const std::vector<MeshVertex> vertices = ReadVertices(model, primitive);
        // Sub-meshes share one vertex list, so indices move up by the vertices already gathered:
        // after a primitive of 100 vertices, the next one's index 0 becomes 100. This must come
        // before the insertion below, which changes the size.
        for (std::uint32_t& index : data.SubMeshes.emplace_back(ReadIndices(model, primitive, vertices.size())))
            index += data.Vertices.size();
        data.Vertices.insert(data.Vertices.end(), vertices.begin(), vertices.end());
    }
    return data;
}

std::vector<Matrix4> ReadGltfBindPoses(const tinygltf::Model& model, const tinygltf::Skin& skin) {
    // A skin without matrices keeps identities, which is what glTF prescribes.
    std::vector<Matrix4> poses(skin.joints.size(), Matrix4(1));
    if (skin.inverseBindMatrices < 0)
        return poses;
    const AccessorReader reader(model, skin.inverseBindMatrices);
    for (std::size_t bone = 0; bone < poses.size(); ++bone) {
        // Both glTF and the matrix type go column by column: number 12 lands in [3][0], the X of
        // the translation, which MirrorX then negates.
        for (int i = 0; i < 16; ++i)
            poses[bone][i / 4][i % 4] = static_cast<float>(reader.Number(bone, i));
        poses[bone] = MirrorX(poses[bone]);
    }
    return poses;
}

// The mirror is its own inverse, so this goes into the other space, applies the transform and
// comes back. A translation of (2, 3, 4) becomes (-2, 3, 4), and a turn of 30 degrees about Y
// becomes one of -30. Products survive: mirroring A * B equals multiplying the mirrored A and B.
Matrix4 MirrorX(const Matrix4& matrix) {
    Matrix4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

}  // namespace throng
