/*
 * Cuts a posed, skinned figure with planes and judges the pieces by measuring them. Solid turns
 * what a renderer shows into a volume, an opening and a box; Cut asks the victim's
 * SliceableCharacter for a slice and hands back the result; LetFall and ExpectLyingStill then
 * leave the pieces to physics. The blade test cuts through trigger contact instead of Cut, and the
 * last test checks Triangulate alone, without the fixture.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/slicing/Blade.h"
#include "engine/slicing/SliceableCharacter.h"
#include "engine/slicing/SlicingTypes.h"
#include "engine/slicing/internal/MeshPose.h"
#include "engine/slicing/internal/Triangulation.h"
#include "support/EngineTest.h"

namespace throng {

namespace {

/// What a renderer shows, in its present pose.
struct Solid {
    // Adds up signed tetrahedra between the origin and each triangle, which gives the volume of a
    // closed, consistently wound surface. For the face (1,0,0), (0,1,0), (0,0,1) the area vector
    // is (0.5, 0.5, 0.5), its dot product with the first corner is 0.5, and a third of that is
    // 1/6. The mesh needs at least one vertex, and a level that does not exist makes at() throw.
    explicit Solid(const MeshRenderer& renderer, std::size_t level = 0) {
        const MeshPose pose = MeshPose::Of(renderer);
        const MeshData& mesh = renderer.GetMesh()->Levels().at(level);
        // Measuring from a vertex of the mesh keeps the products small, so a figure far from the
        // world's origin loses less precision.
        const Vector3 origin = pose.PositionOf(mesh.Vertices.front());
        Box = {origin, origin};
        for (const std::vector<std::uint32_t>& indices : mesh.SubMeshes) {
            for (std::size_t i = 0; i < indices.size(); i += 3) {
                const auto corner = [&](int n) { return pose.PositionOf(mesh.Vertices[indices[i + n]]) - origin; };
                const Vector3 area = glm::cross(corner(1) - corner(0), corner(2) - corner(0)) / 2.0f;
                Volume += glm::dot(corner(0), area) / 3;
                Opening += area;
                LongestEdge = std::max(LongestEdge, glm::distance(corner(0), corner(1)));
                Box.Include(origin + corner(0));
            }
        }
    }

    float Volume = 0;
    Vector3 Opening;  ///< The faces of a closed surface add up to nothing.
    // Grows when a triangle joins vertices whose bones drift apart.
    float LongestEdge = 0;
    Bounds Box;
};

class Slicing : public EngineTest {
protected:
    void SetUp() override {
        UseShippedAssets();
        // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height that
        // ExpectLyingStill measures from.
        AddFile("Floor.prefab",
                "{layer: Ground, components: {BoxCollider: {size: [99, 1, 99], center: [0, -0.5, 0]}}}");
        // The place away from the origin and the bent spine and thigh make a cut that ignores
        // position or pose come out wrong. The cube on HatPoint is a MeshRenderer of its own,
        // apart from the skinned body.
        AddFile("Victim.prefab", R"(
            extends: Characters/Figure
            layer: Character
            position: [3, 0, 7]
            components:
              SliceableCharacter: {defaultSliceMaterial: {type: Material, color: "#ff0000"}}
              SliceableMarker: {}
              Rigidbody: {isKinematic: true}
              CapsuleCollider: {center: [0, 0.9, 0], height: 1.8, radius: 0.3, isTrigger: true}
            set:
              Spine: {rotation: [15, 10, 0]}
              LeftUpLeg: {rotation: [-40, 0, 0]}
              HatPoint: {components: {MeshRenderer: {mesh: "Models/Cube#Cube"}}, scale: 0.3})");
        AddFile("Saw.prefab",
                "{layer: Trigger, components: {Blade: {}, BoxCollider: {isTrigger: true, size: [0.1, 2, 2]}}}");
        Boot();
        Spawn("Floor");
    }

    void RegisterTypes(TypeRegistry& types) override {
        RegisterPhysicsTypes(types);
        RegisterRenderTypes(types);
        RegisterSlicingTypes(types);
    }

    // The point is relative to the victim's position, and the normal may have any length but zero.
    // The callback writes to a local by reference, so this counts on Slice answering before it
    // returns.
    static SliceResult Cut(SceneObject& victim, Vector3 point, Vector3 normal) {
        SliceResult result;
        victim.GetComponent<SliceableCharacter>()->Slice(Plane::Through(victim.Position() + point, Normalized(normal)),
                                                         0, Unowned([&](const SliceResult& given) { result = given; }));
        return result;
    }

    static MeshRenderer& BodyOf(SceneObject& victim) { return *victim.GetComponentInChildren<SkinnedMeshRenderer>(); }

    // Makes the ragdoll's bones dynamic and any other body kinematic, so the bones alone carry the
    // fall.
    static void LetFall(SceneObject& victim) {
        for (const Ref<Rigidbody>& body : victim.GetComponentsInChildren<Rigidbody>())
            body->SetKinematic(!body->IsRagdollBone());
    }

    // The floor's top is y = 0, so the lowest point must be near it, and the highest must stay
    // well below the 1.8 of the standing capsule.
    static void ExpectLyingStill(SceneObject& victim) {
        const Solid fallen(BodyOf(victim));
        EXPECT_NEAR(fallen.Box.Min.y, 0, 0.15);
        EXPECT_LT(fallen.Box.Max.y, 1.05);
        for (const Ref<Rigidbody>& body : victim.GetComponentsInChildren<Rigidbody>())
            EXPECT_LT(glm::length(body->Velocity()), 0.3) << body->Name();
    }
};

TEST_F(Slicing, APosedFigureBecomesTwoClosedHalvesAtEveryDetailLevel) {
    // The points are offsets from the victim's feet. The fourth normal points down, which swaps
    // the roles of the halves, and the last is oblique and not of unit length, so it relies on Cut
    // to normalize it.
    const std::pair<Vector3, Vector3> planes[] = {{{0, 0.85, 0}, Axis::Up},
                                                  {{}, Axis::Right},
                                                  {{}, Axis::Forward},
                                                  {{0, 0.3, 0}, -Axis::Up},
                                                  {{0, 1, 0}, {1, 2, 0.5}}};
    for (const auto& [point, normal] : planes) {
        SCOPED_TRACE(fmt::format("{} {} {}", normal.x, normal.y, normal.z));
        const Ref<SceneObject> victim = Spawn("Victim");
        // Levels 0 and 2, measured before the cut; the loop below finds the same levels in the
        // halves as 2 * i.
        const std::array wholes{Solid(BodyOf(*victim), 0), Solid(BodyOf(*victim), 2)};
        const SliceResult result = Cut(*victim, point, normal);
        ASSERT_TRUE(result.IsSliced);

        for (std::size_t i = 0; i < wholes.size(); ++i) {
            const Solid positive(BodyOf(*result.Positive), 2 * i);
            const Solid negative(BodyOf(*result.Negative), 2 * i);
            // The volumes show that nothing is lost or doubled, and the openings that each half is
            // capped: a hole would leave its area vector uncancelled.
            EXPECT_NEAR(positive.Volume + negative.Volume, wholes[i].Volume, 0.01 * wholes[i].Volume);
            EXPECT_LT(glm::length(positive.Opening) + glm::length(negative.Opening), 1e-3);
        }

        const SlicedSide& side = result.Meshes.front().Negative;
        ASSERT_FALSE(side.Edges.empty());
        // The cut surface takes the last material slot, which holds the victim's own default slice
        // material.
        EXPECT_EQ(side.HalfRenderer->SharedMaterials().back(),
                  victim->GetComponent<SliceableCharacter>()->DefaultSliceMaterial());
        const MeshPose pose = MeshPose::Of(*side.HalfRenderer);
        // The cap's vertices must lie in the plane. The negative half is behind it, so its cap
        // faces along the normal.
        for (const MeshVertex& vertex : side.Edges.front().Vertices) {
            EXPECT_NEAR(glm::dot(pose.PositionOf(vertex) - victim->Position() - point, Normalized(normal)), 0, 0.02);
            EXPECT_LT(Angle(glm::mat3(pose.MatrixOf(vertex)) * vertex.Normal, normal), 10);
        }
    }
}

TEST_F(Slicing, APlaneThatMissesChangesNothing) {
    const Ref<SceneObject> victim = Spawn("Victim");
    // A plane 5 above the feet passes over the figure. One SliceableCharacter left in the scene
    // means that no halves were made.
    EXPECT_FALSE(Cut(*victim, {0, 5, 0}, Axis::Up).IsSliced);
    EXPECT_EQ(FindComponents<SliceableCharacter>().size(), 1U);
}

TEST_F(Slicing, HalvesKeepTheirOwnBonesAndFallWithoutStretching) {
    const SliceResult first = Cut(*Spawn("Victim"), {0, 0.85, 0}, Axis::Up);
    // Both halves still contain the whole skeleton; what belongs to the other side is switched off
    // rather than removed, so lookups by name go on working.
    EXPECT_FALSE(first.Positive->FindDescendant("LeftLeg")->GetComponent<Collider>()->IsEnabled());
    EXPECT_FALSE(first.Negative->FindDescendant("Head")->GetComponent<Rigidbody>()->IsEnabled());
    EXPECT_FALSE(first.Negative->FindDescendant("HatPoint")->GetComponent<MeshRenderer>()->IsEnabled());
    // A half must be sliceable again, which leaves three pieces: the upper body and two parts of
    // the lower one.
    const SliceResult second = Cut(*first.Negative, {}, Axis::Right);
    ASSERT_TRUE(second.IsSliced);

    const std::array pieces{first.Positive, second.Positive, second.Negative};
    for (const Ref<SceneObject>& piece : pieces)
        LetFall(*piece);
    first.Positive->FindDescendant("Head")->GetComponent<Rigidbody>()->AddForce({0, 0, 25}, ForceMode::Impulse);
    RunSeconds(4);
    for (const Ref<SceneObject>& piece : pieces) {
        ExpectLyingStill(*piece);
        // A vertex still bound to a bone of another piece would be dragged along with it and draw
        // out a long edge.
        EXPECT_LT(Solid(BodyOf(*piece)).LongestEdge, 0.9);
    }
}

TEST_F(Slicing, AWholeFigureCollapsesOrFliesInOnePieceEvenWithCoarseSteps) {
    for (const float step : {0.02f, 0.05f}) {
        for (const float impulse : {0.0f, 200.0f}) {
            SCOPED_TRACE(fmt::format("step {}, impulse {}", step, impulse));
            Time::SetFixedDelta(step);
            const Ref<SceneObject> figure = Spawn("Characters/Figure");
            LetFall(*figure);
            figure->Find("Hips")->GetComponent<Rigidbody>()->AddForce(Vector3(0, 0.9, 0.4) * impulse,
                                                                      ForceMode::Impulse);
            // Checked after each frame and not just at the end, because a joint that is torn open
            // for a moment may close again. The head must stay within 0.15 of its place relative
            // to its parent.
            for (int frame = 0; frame < 360; ++frame) {
                RunFrames();
                ASSERT_LT(glm::distance(figure->FindDescendant("Head")->LocalPosition(), {0, 0.4, 0}), 0.15) << frame;
            }
            ExpectLyingStill(*figure);
        }
    }
}

TEST_F(Slicing, ABladeCutsOnlyWhatIsMarked) {
    const Ref<SceneObject> victim = Spawn("Victim");
    victim->GetComponent<SliceableMarker>()->SetEnabled(false);
    const Ref<Blade> saw = Spawn<Blade>("Saw");
    int cuts = 0;
    // The blade turns itself off at its first cut, so that touching the fresh halves cannot count
    // as another.
    saw->OnSliced += Unowned([&] {
        ++cuts;
        saw->SetEnabled(false);
    });
    // Moving away first and letting frames pass ends the old contact, so the return is a new
    // entry. At the offset of 0.3 the blade covers x from 0.25 to 0.35 and overlaps the capsule,
    // whose radius is 0.3.
    const auto swing = [&] {
        saw->Object().SetPosition({});
        RunFrames(3);
        saw->Object().SetPosition(victim->Position() + Vector3(0.3, 1, 0));
        RunFrames(3);
    };
    swing();
    EXPECT_EQ(cuts, 0);
    victim->GetComponent<SliceableMarker>()->SetEnabled(true);
    swing();
    EXPECT_EQ(cuts, 1);
    EXPECT_NE(saw->SliceId(), Spawn<Blade>("Saw")->SliceId());
}

// The base of the comb is 5 by 1 and its three teeth are 1 by 2 each, so the area is 5 + 6 = 11.
// The point (2, 0) lies on a straight edge and must do no harm.
TEST(Triangulation, CoversAConcavePolygonExactlyOnce) {
    const std::vector<Vector2> comb{{0, 0}, {2, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1},
                                    {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const std::vector<std::uint32_t> indices = Triangulate(comb);
    float area = 0;
    // Taking absolute areas keeps overlapping triangles from cancelling out: an overlap raises the
    // sum and a gap lowers it.
    for (std::size_t i = 0; i < indices.size(); i += 3)
        area += std::abs(SignedArea(std::array{comb[indices[i]], comb[indices[i + 1]], comb[indices[i + 2]]}));
    EXPECT_FLOAT_EQ(area, 11);
}

}  // namespace

}  // namespace throng
