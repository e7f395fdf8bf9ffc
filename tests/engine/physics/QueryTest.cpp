/*
 * Compares ray and overlap queries with answers worked out by hand or by slow search. The first
 * tests stack four colliders on one vertical line and read off which is hit and how far away it
 * is. The last one needs no world: it builds random shapes and checks the exact overlap and ray
 * code against iterations that use nothing but the nearest point in a shape.
 */
#include "PhysicsTest.h"
#include "engine/base/RandomSource.h"

namespace throng {

namespace {

class Queries : public PhysicsTest {
protected:
    // Seen from height 9, the zone's top at 6.5 is 2.5 away, the doubled crate's top at 4 is 5
    // away and the floor is 9 away. Self encloses the starting point.
    void SetUp() override {
        BootWith(R"([
            {name: Self, position: [0, 9, 0], components: {CapsuleCollider: {}}},
            {name: Zone, position: [0, 6, 0], components: {SphereCollider: {isTrigger: true}}},
            {name: Crate, position: [0, 3, 0], scale: 2, components: {BoxCollider: {}}}])");
    }

    static std::string FirstHit(LayerMask layers, Triggers triggers, float distance = 20) {
        // The direction has length 7 on purpose: distances must come out in world units, not in
        // multiples of it.
        const auto hit = Physics::Raycast({{0, 9, 0}, {0, -7, 0}}, distance, layers, triggers);
        return hit ? fmt::format("{} {:.1f}", hit->HitCollider->Name(), hit->Distance) : "nothing";
    }
};

TEST_F(Queries, RaysSkipWhatTheyStartInAndFilterByLayerAndTrigger) {
    EXPECT_EQ(FirstHit(LayerMask::Everything(), Triggers::Include), "Zone 2.5");
    EXPECT_EQ(FirstHit(LayerMask::Everything(), Triggers::Ignore), "Crate 5.0");
    EXPECT_EQ(FirstHit(LayerMask::Of({"Ground"}), Triggers::Include), "Floor 9.0");
    EXPECT_EQ(FirstHit(LayerMask::Of({"Ground"}), Triggers::Include, 8.9f), "nothing");

    // The ray crosses four colliders but the buffer holds two, so the nearest two must be kept, in
    // order.
    std::array<RaycastHit, 2> buffer;
    const auto hits = Physics::RaycastAll({{0, 20, 0}, -Axis::Up}, buffer, 50);
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].HitCollider->Name(), "Self");
    EXPECT_EQ(hits[1].HitCollider->Name(), "Zone");
    EXPECT_THAT(hits[1].Normal, IsNear(Axis::Up, 1e-4f));
}

TEST_F(Queries, SeeChangesOfTheSameFrame) {
    for (const float height : {4.0f, 2.0f}) {
        Find("Crate")->Parent()->SetPosition({0, height - 3, 0});
        std::array<Ref<Collider>, 4> buffer;
        // The crate's face is at x 1. The sphere reaches in to 0.9 and touches it; the box, given
        // by its full size, starts at 1.1 and misses. No step runs in between.
        EXPECT_EQ(Physics::OverlapSphere({1.4f, height, 0}, 0.5f, buffer).size(), 1U);
        EXPECT_EQ(Physics::OverlapBox({1.6f, height + 1, 0}, Vector3(1), {}, buffer).size(), 0U);
    }
    Find("Crate")->Parent()->SetPosition({});
    Find("Self")->SetActive(false);
    Find("Crate")->SetActive(false);
    EXPECT_EQ(FirstHit(LayerMask::Everything(), Triggers::Ignore), "Floor 9.0");
    CreateObject("New")->AddComponent<BoxCollider>()->SetSize({1, 2, 1});
    EXPECT_EQ(FirstHit(LayerMask::Everything(), Triggers::Ignore), "New 8.0");
    // A switched-off collider still reports its bounds: centre 3 plus half size 1 gives 4.
    EXPECT_THAT(Get<Collider>("Crate").WorldBounds().Max, IsNear(Vector3(1, 4, 1), 1e-5f));
}

// Treats a shape as a core box thickened by a radius: clamp the point to the core, then go back
// towards it by at most the radius. With core (0, 0.5, 0) and radius 0.5, local (2, 0.5, 0)
// becomes (0.5, 0.5, 0). A point inside comes back unchanged.
Vector3 NearestIn(const Shape& shape, Vector3 point) {
    const Vector3 local = glm::conjugate(shape.Rotation) * (point - shape.Center);
    const Vector3 core = glm::clamp(local, -shape.Core, shape.Core);
    return shape.Center + shape.Rotation * (core + ClampLength(local - core, shape.Radius));
}

TEST(Shapes, AgreeWithSlowSearches) {
    RandomSource random(5);
    const auto vector = [&](float low, float high) {
        return Vector3{random.Range(low, high), random.Range(low, high), random.Range(low, high)};
    };
    const auto shape = [&](bool isBox) {
        const Vector3 size = vector(0.2f, 3);
        const Vector3 center = vector(-1, 1);
        const Quaternion rotation = FromEuler(vector(0, 360));
        return isBox ? Shape::Box(center, rotation, size) : Shape::Capsule(center, rotation, size.x / 4, size.y);
    };

    for (int i = 0; i < 600; ++i) {
        const Shape a = shape(i % 2 == 0);
        const Shape b = shape(i % 3 == 0);
        Vector3 inA = a.Center;
        // Going back and forth between two convex shapes closes in on their nearest pair of
        // points, or on a common point if they overlap.
        for (int round = 0; round < 2000; ++round)
            inA = NearestIn(a, NearestIn(b, inA));
        const float gap = glm::distance(inA, NearestIn(b, inA));
        // Slow convergence leaves gaps between these bounds undecided, so they are skipped.
        if (gap < 1e-6f || gap > 0.01f)
            ASSERT_EQ(a.Overlaps(b), gap < 0.01f) << i;

        // A distance of 6 is outside every shape made here, which reach at most about 4.4 from the
        // origin. Aiming at b lets the ray either hit or miss a.
        const Vector3 origin = Normalized(vector(-1, 1)) * 6.0f;
        const Ray ray{origin, Normalized(b.Center - origin)};
        float marched = 0;
        // The distance to the shape is a step that cannot pass its surface, so the march stops at
        // the entry. A miss runs beyond 20 and is cut to 20 below.
        for (int round = 0; round < 2000 && marched < 20; ++round)
            marched += glm::distance(ray.At(marched), NearestIn(a, ray.At(marched)));
        const auto entry = a.Intersect(ray, 20);
        ASSERT_NEAR(entry ? entry->Distance : 20, std::min(marched, 20.0f), 0.01) << i;
    }
}

}  // namespace

}  // namespace throng
