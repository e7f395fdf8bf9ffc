#pragma once

#include "engine/base/Color.h"
#include "engine/data/DataNode.h"

#include <optional>
#include <string>
#include <vector>

namespace throng {
class Fields;
}

// The records of a .model file. docs/models.md says what each key means.
namespace throng::model {

/// Where a part or a node lies in its parent.
struct Placement {
    Vector3 Position;
    Quaternion Rotation{1, 0, 0, 0};
    Vector3 Scale{1};

    void Describe(Fields& fields);
    Matrix4 Matrix() const;
};

/// Copies of a part, each one step on from the last.
struct Repetition {
    int Count = 1;
    Placement Step;

    void Describe(Fields& fields);
};

/// The rim of a star or a gear.
struct Teeth {
    int Count = 5;
    float Inner = 0.5f;
    float Outer = 1;
    float Lean = 0;  ///< How far the tips are swept along the rim, in teeth.

    void Describe(Fields& fields);
};

enum class MirrorAxis { X, Y, Z };

/// One shape, or a group of parts.
struct Part {
    std::optional<Vector3> Box;
    std::optional<Vector3> Sphere;
    std::optional<Vector2> Capsule;
    std::optional<Vector2> Cylinder;
    std::optional<float> Cone;
    std::optional<Vector2> Torus;
    std::optional<Vector2> Plane;
    std::vector<Vector2> Lathe;
    std::vector<Vector4> Tube;
    std::vector<Vector2> Polygon;
    std::optional<Teeth> Star;
    std::optional<Teeth> Gear;
    std::vector<Part> Parts;
    std::vector<Part> Blend;
    DataNode Use;

    float Height = 1;
    Vector3 From;
    std::optional<Vector3> To;
    float Depth = 0.1f;
    float Round = 0;
    float Bevel = 0;
    float Arc = 360;
    float Crease = 40;

    int Triangles = 400;
    float Smooth = 0.05f;
    bool Subtract = false;

    Placement Place;
    Repetition Repeat;
    std::optional<MirrorAxis> Mirror;
    bool CloseUp = false;

    // What a part leaves out of these, it takes from its group.
    std::optional<Color> Tint;
    std::vector<Color> Colors;
    std::optional<int> Sides;
    std::optional<int> Steps;
    DataNode Bone;

    std::optional<Color> Fade;
    bool Flat = false;

    void Describe(Fields& fields);
    bool IsRod() const { return Capsule || Cylinder || Cone; }
    /// The length of a capsule's, cylinder's or cone's axis.
    float RodLength() const;
    /// Takes a rod that is centred on the Y axis to where its ends are; the identity for other shapes.
    Matrix4 RodMatrix() const;
};

/// An object of the model's template.
struct Node {
    std::string Name;
    DataNode MeshName;
    Placement Place;
    bool IsBone = false;
    /// The pose in which blends are simplified: a joint that is bent or enlarged there keeps more triangles.
    Placement Simplify;
    std::vector<Node> Children;

    void Describe(Fields& fields);
};

/// A whole .model file.
struct Recipe {
    DataNode Meshes;  ///< Lists of parts by name, in the order written.
    std::vector<Node> Nodes;
    std::vector<float> Levels{1};  ///< Each detail level's share of the triangles.

    void Describe(Fields& fields);
};

}  // namespace throng::model
