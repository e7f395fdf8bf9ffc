/*
 * Turns the bytes of a .glb file into named pieces and a tree of data nodes that describes its
 * objects. Import parses the bytes and hands the model to a ModelReader, whose Read records the
 * nodes' paths, then makes materials with their pictures, then meshes, and last the objects.
 * Objects refer to pieces by name alone, so a key must come out the same where a piece is stored
 * and where it is mentioned. Bones are written as relative paths, which is why the paths come
 * first. Unusable input ends the import with an exception.
 */
#include "engine/render/internal/ModelImporter.h"

#include "engine/base/Text.h"
#include "engine/render/Material.h"
#include "engine/render/internal/GltfMeshes.h"
#include "engine/render/internal/Importers.h"

#include <glm/gtc/type_ptr.hpp>

namespace throng {

namespace {

constexpr std::string_view LevelSuffix = "_LOD";
constexpr std::size_t MaxBones = 256;

tinygltf::Model ParseModel(const std::string& bytes) {
    tinygltf::Model model;
    std::string error;
    std::string warning;
    if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&model, &error, &warning,
                                                   reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))
        throw std::runtime_error(fmt::format("not a readable model ({})", Trim(error)));
    return model;
}

Matrix4 LocalPoseOf(const tinygltf::Node& node) {
    if (node.matrix.size() == 16)
        return MirrorX(Matrix4(glm::make_mat4(node.matrix.data())));
    const auto vectorOr = [](const std::vector<double>& numbers, float fallback) {
        return numbers.size() == 3 ? Vector3(numbers[0], numbers[1], numbers[2]) : Vector3(fallback);
    };
    const std::vector<double>& q = node.rotation;
    // glTF stores a quaternion as x, y, z, w, while glm's constructor takes w first: (0, 0, 0, 1)
    // in the file becomes dquat(1, 0, 0, 0).
    const Quaternion rotation = q.size() == 4 ? Quaternion(glm::dquat(q[3], q[0], q[1], q[2])) : Quaternion();
    return MirrorX(ComposeMatrix(vectorOr(node.translation, 0), rotation, vectorOr(node.scale, 1)));
}

/// A number too large for a float would otherwise reach the objects as NaN, where no error could name this file.
bool IsFinite(const Matrix4& pose) {
    const float* numbers = glm::value_ptr(pose);
    return std::all_of(numbers, numbers + 16, [](float number) { return std::isfinite(number); });
}

// The lengths of the columns cannot show a mirrored pose, but a negative determinant does, and its
// sign goes to the x scale. The rotation is built from the z and y columns alone, which leaves x
// free to be flipped: a scale of (2, -3, 4) has the determinant -24 and is written as (-2, 3, 4)
// with a half turn about z.
void WritePose(const Matrix4& pose, DataNode& object) {
    const float handedness = glm::determinant(pose) < 0 ? -1 : 1;
    const Vector3 scale(glm::length(pose[0]) * handedness, glm::length(pose[1]), glm::length(pose[2]));
    object.Set("position", ToData(Vector3(pose[3])));
    object.Set("rotation", ToData(ToEuler(LookRotation(pose[2], pose[1]))));
    object.Set("scale", ToData(scale));
}

/// Turns one parsed file into pieces and objects.
class ModelReader {
public:
    ModelReader(const tinygltf::Model& model, std::string assetName)
        : _model(model), _assetName(std::move(assetName)), _paths(model.nodes.size()) {}

    // Can be called once, for the result is moved out. Materials go before meshes because mesh
    // keys have no prefix: while PictureOf looks up and casts its pieces, no mesh can hold one of
    // its keys.
    ImportedFile Read() {
        // tinygltf leaves defaultScene at -1 when the file names none, and the first scene is
        // taken then. Without scenes, at() throws.
        const std::vector<int>& roots = _model.scenes.at(std::max(_model.defaultScene, 0)).nodes;
        for (const int root : roots)
            RecordPaths(root, "");
        ReadMaterials();
        ReadMeshes();
        _result.Objects = DataNode::Map();
        _result.Objects->Set("children", ObjectsOf(roots));
        return std::move(_result);
    }

private:
    static std::string NameOr(const std::string& name, std::string_view kind, int index) {
        return name.empty() ? fmt::format("{}{}", kind, index) : name;
    }
    std::string NodeName(int node) const { return NameOr(_model.nodes.at(node).name, "Node", node); }
    std::string MeshKey(int mesh) const { return NameOr(_model.meshes.at(mesh).name, "Mesh", mesh); }
    // The prefix keeps a material apart from a mesh of the same name. An unnamed one at index 3
    // becomes Material:Material3.
    std::string MaterialKey(int material) const {
        return "Material:" + NameOr(_model.materials.at(material).name, "Material", material);
    }
    DataNode PieceName(const std::string& key) const { return _assetName + "#" + key; }

    void RecordPaths(int node, const std::string& parentPath) {
        // A recorded path is never empty, as NameOr replaces a missing name, so a filled entry
        // means the node was reached before. This also stops the recursion on a cycle, and
        // ObjectsOf relies on that when it walks the same children without a check.
        if (!_paths.at(node).empty())
            throw std::runtime_error("a node has two parents");
        _paths[node] = parentPath + NodeName(node);
        for (const int child : _model.nodes[node].children)
            RecordPaths(child, _paths[node] + "/");
    }

    // Pictures are kept by image and not by texture, so textures with the same image share one
    // piece. A texture without an image has the source -1, which at() refuses.
    Ref<Texture> PictureOf(int texture) {
        const int source = _model.textures.at(texture).source;
        const tinygltf::Image& image = _model.images.at(source);
        if (image.component != 4 || image.bits != 8)
            throw std::runtime_error("a picture does not have 8 bits a channel");
        std::unique_ptr<Asset>& piece = _result.Pieces[fmt::format("Picture:{}", source)];
        if (!piece)
            piece = std::make_unique<Texture>(Bitmap{{image.width, image.height}, image.image});
        return static_cast<Texture&>(*piece);
    }

    void ReadMaterials() {
        for (int i = 0; i < std::ssize(_model.materials); ++i) {
            const tinygltf::Material& source = _model.materials[i];
            const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
            auto material = std::make_unique<Material>();
            const Vector4 color(glm::make_vec4(surface.baseColorFactor.data()));
            material->SetColor({color.r, color.g, color.b, color.a});
            material->Style.Blend = source.alphaMode == "OPAQUE" ? Blending::Opaque : Blending::Transparent;
            material->Style.IsDoubleSided = source.doubleSided;
            if (surface.baseColorTexture.index >= 0)
                material->Style.Picture = PictureOf(surface.baseColorTexture.index);
            _result.Pieces[MaterialKey(i)] = std::move(material);
        }
    }

    // The first primitive speaks for the whole mesh. ReadMeshes and ComponentsOf both ask here, so
    // skin and renderer agree.
    bool HasJoints(const tinygltf::Mesh& mesh) const {
        return !_model.skins.empty() && !mesh.primitives.empty() && mesh.primitives[0].attributes.contains("JOINTS_0");
    }

    // The bone names follow the order of the skin's joints, and WriteBones lists its paths in that
    // order too, so an index means the same joint in both.
    MeshSkin ReadSkin() const {
        const tinygltf::Skin& source = _model.skins.front();
        if (source.joints.size() > MaxBones)
            throw std::runtime_error(fmt::format("a skin has more than {} bones", MaxBones));
        MeshSkin skin{.BoneNames = {}, .BindPoses = ReadGltfBindPoses(_model, source)};
        for (const int joint : source.joints)
            skin.BoneNames.push_back(NodeName(joint));
        return skin;
    }

    // The number of levels so far is the next suffix: after Tree come Tree_LOD1 and Tree_LOD2. The
    // search ends at the first missing number, so a Tree_LOD3 without a Tree_LOD2 is not reached.
    std::vector<MeshData> ReadLevels(const tinygltf::Mesh& finest) const {
        std::vector<MeshData> levels{ReadGltfMesh(_model, finest)};
        while (true) {
            const std::string name = fmt::format("{}{}{}", finest.name, LevelSuffix, levels.size());
            const auto coarser = std::ranges::find(_model.meshes, name, &tinygltf::Mesh::name);
            if (coarser == _model.meshes.end())
                return levels;
            levels.push_back(ReadGltfMesh(_model, *coarser));
        }
    }

    void ReadMeshes() {
        for (int i = 0; i < std::ssize(_model.meshes); ++i) {
            const tinygltf::Mesh& mesh = _model.meshes[i];
            if (!Contains(mesh.name, LevelSuffix))
                _result.Pieces[MeshKey(i)] =
                    std::make_unique<Mesh>(ReadLevels(mesh), HasJoints(mesh) ? ReadSkin() : MeshSkin());
        }
    }

    // Climbs from one node to above the scene's roots, then goes down the full path of the other.
    // A/Body holds one slash, so the loop runs twice and the joint A/Hips becomes ../../A/Hips.
    DataNode PathBetween(int from, int to) const {
        std::string path;
        for (auto steps = std::ranges::count(_paths.at(from), '/'); steps >= 0; --steps)
            path += "../";
        return path + _paths.at(to);
    }

    void WriteBones(int node, DataNode& renderer) const {
        const tinygltf::Skin& skin = _model.skins.front();
        DataNode bones = DataNode::List();
        for (const int joint : skin.joints)
            bones.Add(PathBetween(node, joint));
        renderer.Set("bones", std::move(bones));
        renderer.Set("rootBone", PathBetween(node, skin.joints.at(0)));
    }

    DataNode ComponentsOf(int node) const {
        const int meshIndex = _model.nodes[node].mesh;
        const tinygltf::Mesh& mesh = _model.meshes.at(meshIndex);
        DataNode renderer = DataNode::Map();
        renderer.Set("mesh", PieceName(MeshKey(meshIndex)));
        DataNode materials = DataNode::List();
        // A primitive without a material still adds an empty entry, so the list stays in line with
        // the mesh's primitives.
        for (const tinygltf::Primitive& primitive : mesh.primitives)
            materials.Add(primitive.material < 0 ? DataNode() : PieceName(MaterialKey(primitive.material)));
        if (!_model.materials.empty())
            renderer.Set("materials", std::move(materials));
        if (HasJoints(mesh))
            WriteBones(node, renderer);
        DataNode components = DataNode::Map();
        components.Set(HasJoints(mesh) ? "SkinnedMeshRenderer" : "MeshRenderer", std::move(renderer));
        return components;
    }

    DataNode ObjectsOf(const std::vector<int>& nodes) const {
        DataNode objects = DataNode::List();
        for (const int index : nodes) {
            const tinygltf::Node& node = _model.nodes[index];
            DataNode object = DataNode::Map();
            object.Set("name", NodeName(index));
            const Matrix4 pose = LocalPoseOf(node);
            if (!IsFinite(pose))
                throw std::runtime_error(
                    fmt::format("the node '{}' has a position, rotation or scale out of range", NodeName(index)));
            WritePose(pose, object);
            if (node.mesh >= 0)
                object.Set("components", ComponentsOf(index));
            object.Set("children", ObjectsOf(node.children));
            objects.Add(std::move(object));
        }
        return objects;
    }

    const tinygltf::Model& _model;
    std::string _assetName;
    std::vector<std::string> _paths;  ///< Of each node, from the file's root.
    ImportedFile _result;
};

}  // namespace

ImportedFile ModelImporter::Import(const std::filesystem::path& file, const std::string& name) {
    // The reader holds the model by reference. The temporary model lives to the end of this full
    // expression, which covers Read; a reader kept in a variable would outlast it.
    return ModelReader(ParseModel(ReadAssetFile(file)), name).Read();
}

}  // namespace throng
