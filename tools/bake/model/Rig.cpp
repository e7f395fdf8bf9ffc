/*
 * Flattens the tree of nodes into a list of bones, filled once by the constructor, and answers
 * later questions by index into that list.
 */
#include "bake/model/Rig.h"

#include <algorithm>

namespace throng::model {

Rig::Rig(std::span<const Node> nodes) {
    AddJoints(nodes, Matrix4(1), Matrix4(1));
    // A vertex stores its joints as bytes, so an index can be 255 at most.
    if (_joints.size() > 256)
        throw std::runtime_error("a model has at most 256 bones");
}

int Rig::Find(const DataNode& name) const {
    const std::optional<int> joint = IndexOf(name.AsText());
    if (!joint)
        name.FailExpecting("the name of a bone");
    return *joint;
}

// Swaps the prefix and looks up the result. A name with neither prefix, or whose counterpart does
// not exist, gives the joint itself.
int Rig::Opposite(int joint) const {
    const std::string& name = _joints[joint].Name;
    for (const auto& [side, other] : {std::pair<std::string, std::string>{"Left", "Right"}, {"Right", "Left"}}) {
        if (name.starts_with(side))
            return IndexOf(other + name.substr(side.size())).value_or(joint);
    }
    return joint;
}

Vector3 Rig::PositionWhileSimplifying(const Vertex& vertex) const {
    if (vertex.Weights.x == 0)
        return vertex.Position;
    Vector4 position;
    // Slots of weight 0 are read too, so their joints must also be valid indices. Nothing divides
    // by the sum of the weights, so they have to add up to 1.
    for (int i = 0; i < 4; ++i)
        position += _joints[vertex.Joints[i]].SimplifySkin * Vector4(vertex.Position, 1) * vertex.Weights[i];
    return position;
}

void Rig::AddJoints(std::span<const Node> nodes, const Matrix4& parentRest, const Matrix4& parentPosed) {
    for (const Node& node : nodes) {
        const Matrix4 rest = parentRest * node.Place.Matrix();
        const Matrix4 posed = parentPosed * node.Place.Matrix() * node.Simplify.Matrix();
        // Other nodes add no joint, but their placement still carries down to the bones below
        // them.
        if (node.IsBone)
            _joints.push_back({node.Name, rest, posed * glm::inverse(rest)});
        AddJoints(node.Children, rest, posed);
    }
}

std::optional<int> Rig::IndexOf(std::string_view name) const {
    const auto joint = std::ranges::find(_joints, name, &Joint::Name);
    if (joint == _joints.end())
        return std::nullopt;
    return static_cast<int>(joint - _joints.begin());
}

}  // namespace throng::model
