/*
 * Checks models by measuring them: the volume of a surface, its height, its bone weights, its
 * triangle counts. Tests of geometry stop at BuildModel, which gives a Model to look into, while
 * tests of refusals and of the file's bytes go through BakeModel, which also takes the asset's
 * name. Two tests read the shipped recipes, so a change to those assets can fail here too.
 */
#include "bake/model/Model.h"
#include "bake/model/ModelBaker.h"
#include "bake/model/Rig.h"
#include "engine/data/Fields.h"
#include "engine/data/Formats.h"
#include "support/TestFolders.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstring>

namespace throng::model {
namespace {

// The part lands on the third line of the text, which is why a mistake in it is expected at
// Thing.model:3.
DataNode RecipeOf(const std::string& part) {
    return ParseYaml("levels: [1]\nmeshes:\n  Thing: [" + part + "]", "Thing.model");
}

/// Comes out right only for a closed surface whose triangles all face outwards. It is taken from a point off the
/// origin, so that no face through the origin escapes it.
float Volume(const Surface& surface) {
    // Each triangle spans a tetrahedron with the origin, whose signed volume is a · (b × c) / 6.
    // Space outside a closed surface is counted with both signs and cancels; a missing or flipped
    // triangle leaves a remainder.
    float volume = 0;
    const auto corner = [&](std::size_t i) { return surface.Vertices[surface.Indices[i]].Position + Vector3(3, 5, 7); };
    for (std::size_t i = 0; i < surface.Indices.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST(Models, ShapesAreClosedAndFaceOutwards) {
    // The volumes follow from the recipes: a box of side 2 rounded by 1 is a unit sphere, the
    // polygon is an L of area 3, the star's area is 4 * 1 * 2 * sin 45° = 4√2, and a unit box
    // mirrored and repeated three times makes six. The last box covers everything above y = 0, so
    // it cuts its sphere in half.
    const std::pair<std::string, float> cases[]{
        {"{box: [1, 2, 3]}", 6},
        {"{box: 2, round: 1, steps: 12}", 4 * Pi / 3},
        {"{sphere: [1, 2, 3], sides: 48}", 8 * Pi},
        {"{capsule: 1, from: [1, 0, 0], to: [1, -2, 0], sides: 48}", 2 * Pi + 4 * Pi / 3},
        {"{cylinder: 1, height: 2, round: 0.05, sides: 48}", 2 * Pi},
        {"{cone: 1, height: 3, sides: 48}", Pi},
        {"{torus: [2, 0.5], sides: 48, steps: 12}", Pi * Pi},
        {"{tube: [[0, 0, 0, 1], [0, 1, 0, 1], [0, 2, 0, 1]], sides: 48}", 2 * Pi},
        {"{polygon: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2, bevel: 0.05, round: 0.05}", 6},
        {"{star: {count: 4, inner: 1, outer: 2}, depth: 1}", 4 * std::sqrt(2.0f)},
        {"{box: 1, position: [2, 0, 0], mirror: X, repeat: {count: 3, position: [0, 2, 0]}}", 6},
        {"{blend: [{sphere: 1}], triangles: 100}", 4 * Pi / 3},
        {"{blend: [{sphere: 1}, {box: 4, position: [0, 2, 0], subtract: true}], triangles: 800}", 2 * Pi / 3},
    };
    // Flat sides cut inside a round shape, so its mesh falls a little short: a circle of 48 sides
    // has 0.3% less area than a true one.
    for (const auto& [part, volume] : cases)
        EXPECT_NEAR(Volume(BuildModel(RecipeOf(part)).Meshes[0].Levels[0]), volume, volume * 0.03f) << part;
}

TEST(Models, AMistakeNamesItsLine) {
    for (const char* part :
         {"{box: 1, sphere: 1}", "{color: '#fff'}", "{box: 0}", "{box: 1, bone: Tail}", "{use: Thing}",
          "{blend: [{cone: 1}]}", "{blend: [{sphere: 1}, {sphere: 2, subtract: true}]}", "{sphere: 1, sides: 2000}",
          "{box: 1, round: 0.1, steps: 500}", "{blend: [{sphere: 1}], triangles: 100000000}"}) {
        EXPECT_THAT([&] { BakeModel(RecipeOf(part), "Models/Thing"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr("Thing.model:3")))
            << part;
    }
}

TEST(Models, TheFileIsMirroredIntoRightHandedSpace) {
    const std::string file = BakeModel(ParseYaml(R"(
nodes: [{name: Arm, mesh: Arm, position: [1, 2, 3], rotation: [0, 90, 0]}]
meshes: {Arm: [{box: 2, position: [5, 0, 0]}]})",
                                                 "Arm.model"),
                                       "Models/Arm");
    // A binary glTF file opens with five 32-bit words: magic, version, total length, then the
    // first chunk's length and type. The JSON therefore starts after 20 bytes and is header[3]
    // bytes long.
    std::array<std::uint32_t, 5> header{};
    std::memcpy(header.data(), file.data(), sizeof header);
    EXPECT_EQ(header[2], file.size());

    const DataNode json = ParseJson(file.substr(sizeof header, header[3]));
    const DataNode& node = json.At("nodes").Items()[0];
    EXPECT_EQ(FromData<Vector3>(node.At("translation")), Vector3(-1, 2, 3));
    // A turn of 90 degrees about y has sin 45° = 0.7071 as its quaternion's y, and mirroring x
    // reverses the turn, hence the minus.
    EXPECT_NEAR(FromData<Vector4>(node.At("rotation")).y, -std::sqrt(0.5f), 1e-5f);
    const DataNode& attributes = json.At("meshes").Items()[0].At("primitives").Items()[0].At("attributes");
    const DataNode& positions = json.At("accessors").Items()[attributes.At("POSITION").AsInteger()];
    // The box spans x from 4 to 6, so mirrored it runs from -6 to -4 and its least x is -6.
    EXPECT_EQ(FromData<Vector3>(positions.At("min")), Vector3(-6, -1, -1));
}

TEST(Models, TheFigureKeepsItsBudgetAndEachSideFollowsItsOwnBones) {
    const Model figure = BuildModel(ReadYamlFile(ShippedAssetsFolder() / "Models/Figure.model"));
    const Rig rig(figure.Nodes);
    const std::array budgets{2000u, 800u, 400u, 200u};
    for (std::size_t level = 0; level < budgets.size(); ++level) {
        const Surface& body = figure.FindMesh("Body").Levels.at(level);
        EXPECT_LE(body.TriangleCount(), budgets[level]);
        // Coarser levels may not shrink: each must still stand on the ground and reach the full
        // height of 1.8.
        EXPECT_NEAR(body.GetBounds().Min.y, 0, 0.05f);
        EXPECT_NEAR(body.GetBounds().Max.y, 1.8f, 0.05f);
        for (const Vertex& vertex : body.Vertices) {
            ASSERT_NEAR(glm::dot(vertex.Weights, Vector4(1)), 1, 1e-4f);
            const std::string& bone = rig.Joints()[vertex.Joints.x].Name;
            // The right side has positive x here, before the file is mirrored. Within 0.05 of the
            // middle, a bone of either side may lead.
            if (std::abs(vertex.Position.x) > 0.05f)
                ASSERT_FALSE(bone.starts_with(vertex.Position.x > 0 ? "Left" : "Right")) << bone;
        }
    }
}

TEST(Models, WhatAWholeCrowdWearsIsCheap) {
    // Each entry of these folders is read as a recipe, so they must hold nothing else.
    for (const char* folder : {"Models/Hats", "Models/Cloaks"}) {
        for (const auto& file : std::filesystem::directory_iterator(ShippedAssetsFolder() / folder))
            EXPECT_LT(BuildModel(ReadYamlFile(file)).Meshes[0].Levels.back().TriangleCount(), 150u) << file;
    }
}

TEST(Models, AModelOverItsBudgetOfTrianglesIsRefused) {
    // 1001 points times 128 sides make 128,128 corners, past the 100,000 of MostVerticesInAShape.
    std::string longLathe = "{sides: 128, lathe: [";
    for (int i = 0; i < 1000; ++i)
        longLathe += fmt::format("[1, {}], ", i);
    longLathe += "[0, 1000]]}";

    struct Case {
        std::string_view Name;
        std::string Recipe;
        std::string_view Refusal;  ///< Empty where the model keeps its budget.
    };
    // The spheres follow sides * (sides - 2): 24 give 528 triangles, 48 give 2208 and 100 give
    // 9800, of which six copies make 58,800. The Cape needs its second level, because the coarsest
    // level is checked first and would otherwise be the one refused.
    const Case cases[]{
        {"Models/Hats/Fez", "levels: [1, 0.05]\nmeshes: {Fez: [{sphere: 0.3, sides: 24}]}", ""},
        {"Models/Hats/Fez", "meshes: {Fez: [{sphere: 0.3, sides: 24}]}", "mesh Fez has 528 triangles at its coarsest"},
        {"Models/Cloaks/Cape", "levels: [1, 0.05]\nmeshes: {Cape: [{sphere: 0.3, sides: 48}]}",
         "mesh Cape has 2208 triangles at its finest"},
        // Anything else may have as many, up to the ceiling of every model.
        {"Models/Track/Ball", "meshes: {Ball: [{sphere: 1, sides: 100}]}", ""},
        {"Models/Track/Balls", "meshes: {Ball: [{sphere: 1, sides: 100, repeat: {count: 6}}]}",
         "more than 50000 triangles"},
        {"Models/Track/Vase", "meshes: {Vase: [" + longLathe + "]}", "more than 100000 corners"},
    };
    for (const auto& [name, recipe, refusal] : cases) {
        const auto bake = [&] { BakeModel(ParseYaml(recipe, "Thing.model"), name); };
        if (refusal.empty())
            EXPECT_NO_THROW(bake()) << name;
        else
            EXPECT_THAT(bake, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(refusal))) << name;
    }
}

}  // namespace
}  // namespace throng::model
