/*
 * Reads the records of a recipe and rejects values that later stages could not handle. Each
 * Describe binds keys to members and then states its rules, so a rule must follow the keys it
 * tests. A placement reads its keys from the same map as its owner, not from a nested one. The rod
 * helpers turn either a height or two end points into a length and a matrix.
 */
#include "bake/model/ModelRecipe.h"

#include "bake/model/Budget.h"
#include "engine/data/Fields.h"

#include <fmt/format.h>

#include <algorithm>

namespace throng::model {

namespace {

constexpr int MostSides = 128;
constexpr int MostSteps = 16;

// True only if the smallest component is above 0.
bool IsPositive(Vector3 size) {
    return std::min({size.x, size.y, size.z}) > 0;
}

void DescribeShape(Part& part, Fields& fields) {
    fields("box", part.Box);
    fields("sphere", part.Sphere);
    fields("capsule", part.Capsule);
    fields("cylinder", part.Cylinder);
    fields("cone", part.Cone);
    fields("torus", part.Torus);
    fields("plane", part.Plane);
    fields("lathe", part.Lathe);
    fields("tube", part.Tube);
    fields("polygon", part.Polygon);
    fields("star", part.Star);
    fields("gear", part.Gear);
    fields("parts", part.Parts);
    fields("blend", part.Blend);
    fields("use", part.Use);

    // A shape counts as given when its optional is set or its list is not empty, so an empty list
    // is the same as a missing key. A new shape needs an entry here too, or it would be rejected
    // as having none.
    const std::initializer_list<bool> shapes{
        part.Box.has_value(),  part.Sphere.has_value(), part.Capsule.has_value(), part.Cylinder.has_value(),
        part.Cone.has_value(), part.Torus.has_value(),  part.Plane.has_value(),   !part.Lathe.empty(),
        !part.Tube.empty(),    !part.Polygon.empty(),   part.Star.has_value(),    part.Gear.has_value(),
        !part.Parts.empty(),   !part.Blend.empty(),     !part.Use.IsNull()};
    fields.Require(std::ranges::count(shapes, true) == 1, "a part has exactly one shape");
    // Missing sizes stand in as 1 and pass.
    fields.Require(IsPositive(part.Box.value_or(Vector3(1))) && IsPositive(part.Sphere.value_or(Vector3(1))),
                   "a size is above 0");
    // Size 0 means that the key was not given, so only a single point is wrong.
    fields.Require(part.Lathe.size() != 1 && part.Tube.size() != 1, "a lathe or a tube has at least 2 points");
    fields.Require(part.Polygon.empty() || part.Polygon.size() >= 3, "a polygon has at least 3 points");
}

void DescribeMeasures(Part& part, Fields& fields) {
    fields("height", part.Height);
    fields("from", part.From);
    fields("to", part.To);
    fields("depth", part.Depth);
    fields("round", part.Round);
    fields("bevel", part.Bevel);
    fields("arc", part.Arc);
    fields("crease", part.Crease);
    fields("triangles", part.Triangles);
    fields("smooth", part.Smooth);
    fields("subtract", part.Subtract);
    // Checked for any part, so height must be above 0 even where the shape has no use for it,
    // unless an end point is given. It also rejects equal end points, which would leave RodMatrix
    // without a direction.
    fields.Require(part.RodLength() > 0, "a rod has a length");
    // Four triangles are the fewest that can enclose a volume.
    fields.Require(part.Triangles >= 4 && part.Triangles <= static_cast<int>(MostTrianglesInAModel),
                   fmt::format("a blend has from 4 to {} triangles", MostTrianglesInAModel), "triangles");
    fields.Require(part.Round >= 0 && part.Bevel >= 0 && part.Smooth >= 0, "round, bevel and smooth are not negative");
}

// Looks for one of five shapes in each direct entry, which rules out cones, nested groups and
// reused meshes. The first entry cannot subtract, as there is nothing yet to take from.
void CheckBlend(const Part& part, Fields& fields) {
    const auto canBlend = [](const Part& p) { return p.Box || p.Sphere || p.Capsule || p.Cylinder || p.Torus; };
    fields.Require(std::ranges::all_of(part.Blend, canBlend),
                   "a blend holds only boxes, spheres, capsules, cylinders and tori");
    fields.Require(part.Blend.empty() || !part.Blend.front().Subtract, "a blend does not start by subtracting");
}

}  // namespace

void Placement::Describe(Fields& fields) {
    fields("position", Position);
    fields("rotation", Rotation);
    fields("scale", Scale);
    // Negative scales are allowed: (-1, 1, 1) passes and (1, 0, 1) fails. A zero would flatten the
    // contents and leave a matrix without an inverse.
    fields.Require(IsPositive(glm::abs(Scale)), "a scale is not 0");
}

Matrix4 Placement::Matrix() const {
    return ComposeMatrix(Position, Rotation, Scale);
}

void Repetition::Describe(Fields& fields) {
    fields("count", Count);
    // The step's position, rotation and scale stand beside count in the same map.
    Step.Describe(fields);
    fields.Require(Count >= 1, "count is at least 1");
}

void Teeth::Describe(Fields& fields) {
    fields("count", Count);
    fields("inner", Inner);
    fields("outer", Outer);
    fields("lean", Lean);
    fields.Require(Count >= 2 && Inner > 0 && Outer > 0, "count is at least 2, and the radii are above 0");
}

// The shape comes first, because CheckBlend looks at the parts it reads.
void Part::Describe(Fields& fields) {
    DescribeShape(*this, fields);
    DescribeMeasures(*this, fields);
    CheckBlend(*this, fields);
    Place.Describe(fields);
    fields("repeat", Repeat);
    fields("mirror", Mirror);
    fields("closeUp", CloseUp);
    fields("color", Tint);
    fields("colors", Colors);
    fields("sides", Sides);
    fields("steps", Steps);
    fields("bone", Bone);
    fields("fade", Fade);
    fields("flat", Flat);
    // A curve needs nowhere near as many to look round; far more would only fill the bake's memory.
    fields.Require(Sides.value_or(1) >= 1 && Sides.value_or(1) <= MostSides,
                   fmt::format("sides is from 1 to {}", MostSides), "sides");
    // An unset value passes as 1 but stays unset, so that the part can still take its group's.
    fields.Require(Steps.value_or(1) >= 1 && Steps.value_or(1) <= MostSteps,
                   fmt::format("steps is from 1 to {}", MostSteps), "steps");
}

// Without an end point, From has no effect and the height counts.
float Part::RodLength() const {
    return To ? glm::distance(From, *To) : Height;
}

// Moves the centre to the midpoint and turns Y along the rod; the length is left to RodLength.
// From (0, 0, 0) to (4, 0, 0), the centre goes to (2, 0, 0) and Y turns to X.
Matrix4 Part::RodMatrix() const {
    if (!IsRod() || !To)
        return Matrix4(1);
    return ComposeMatrix((From + *To) * 0.5f, FromToRotation(Axis::Up, Normalized(*To - From)), Vector3(1));
}

// Reads the whole subtree through children. A mesh name is not checked against the meshes here.
void Node::Describe(Fields& fields) {
    fields("name", Name);
    fields("mesh", MeshName);
    Place.Describe(fields);
    fields("bone", IsBone);
    fields("simplify", Simplify);
    fields("children", Children);
    fields.Require(!Name.empty(), "a node has a name");
}

void Recipe::Describe(Fields& fields) {
    fields("meshes", Meshes);
    fields("nodes", Nodes);
    fields("levels", Levels);
    // The lists of parts stay raw data here; BuildModel converts them one mesh at a time, so
    // mistakes inside a part show up only then.
    fields.Require(Meshes.IsMap() && !Meshes.Entries().empty(), "meshes maps at least one name to its parts");
    // The emptiness test must come first, since the minimum of an empty list is undefined. At
    // least one level is also what lets a mesh read its front level.
    fields.Require(!Levels.empty() && std::ranges::min(Levels) > 0, "levels lists numbers above 0");
}

}  // namespace throng::model
