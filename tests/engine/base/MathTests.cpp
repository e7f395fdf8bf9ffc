/*
 * Checks rotations, rounding, shapes, colors, curves and random numbers against values worked out
 * by hand, without an engine. Where several answers are equally right, as with Euler angles, a
 * test turns the result back into a rotation and compares that instead.
 */
#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Geometry.h"
#include "engine/base/RandomSource.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <set>

namespace throng {

namespace {

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

TEST(Math, RotationsAreLeftHandedAndApplyZThenXThenY) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::Forward, IsNear(-Axis::Up));
    // Z takes Right to Up, X takes Up to Forward, and Y takes Forward to Right. With X first and Z
    // last it would end at -Forward.
    EXPECT_THAT(FromEuler({90, 90, 90}) * Axis::Right, IsNear(Axis::Right));
    EXPECT_NEAR(SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90, 1e-3f);
}

TEST(Math, EulerAnglesReadBackAsTheSameRotationWithinOneTurn) {
    // At 90 and -90 about X, the turns about Y and Z share an axis, so many angles give one
    // rotation. Hence the rotations are compared, not the angles.
    for (const Vector3& angles : {Vector3(0), {10, 20, 30}, {-20, 200, -1}, {90, 40, 10}, {-90, 40, 10}, {130, 0, 0}}) {
        const Vector3 read = ToEuler(FromEuler(angles));
        EXPECT_LT(Angle(FromEuler(read), FromEuler(angles)), 0.01f);
        EXPECT_TRUE((Bounds{Vector3(0), Vector3(359.999f)}).Contains(read));
    }
    EXPECT_THAT(ToEuler(FromEuler({-20, 200, 0})), IsNear(Vector3(340, 200, 0)));
}

TEST(Math, TurnsTowardsAnyDirectionEvenOppositeOrVertical) {
    // Opposite directions have no single axis between them, and looking straight up or down leaves
    // the roll open. Both need a choice that still gives a valid rotation.
    for (const Vector3& direction : {Axis::Up, -Axis::Up, Axis::Forward, -Axis::Forward, Normalized({1, 2, -3})}) {
        EXPECT_THAT(LookRotation(direction) * Axis::Forward, IsNear(direction));
        EXPECT_THAT(FromToRotation(Axis::Up, direction) * Axis::Up, IsNear(direction));
    }
    // No direction at all gives no rotation, rather than a division by zero.
    EXPECT_EQ(LookRotation({}), Quaternion(1, 0, 0, 0));
    // The short way from 0 to 270 is backwards, so a step of 30 ends at -30, read as 330.
    EXPECT_NEAR(ToEuler(RotateTowards({}, FromEuler({0, 270, 0}), 30)).y, 330, 0.01f);
}

TEST(Math, ConversionsRoundHalvesToEvenAndSaturate) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    EXPECT_EQ(ToInt(1e30), INT_MAX);
    EXPECT_EQ(FloorToInt(-INFINITY), INT_MIN);
    EXPECT_EQ(CeilToInt(NAN), 0);
    // Adding 360 to so small a negative number rounds to 360 itself in a float, which lies outside
    // the range.
    EXPECT_EQ(Repeat(-1e-9f, 360), 0);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
}

TEST(Math, SmoothDampSettlesAlikeAtAnyFrameRateAndSurvivesAPause) {
    const auto afterHalfASecond = [](int frames) {
        float position = 0;
        float velocity = 0;
        for (int frame = 0; frame < frames; ++frame) {
            position = SmoothDamp(position, 10, velocity, 0.2f, 0.5f / static_cast<float>(frames));
            // A step of no time, as in a pause, must change neither position nor velocity.
            position = SmoothDamp(position, 10, velocity, 0.2f, 0);
        }
        return position;
    };
    EXPECT_NEAR(afterHalfASecond(5), afterHalfASecond(120), 1e-3f);
    EXPECT_NEAR(afterHalfASecond(30), 9.6f, 0.05f);
}

TEST(Geometry, BoxesAndRaysFollowTheirTransforms) {
    // Scaling makes the center (0, 0, 2) and the size (2, 4, 12). The turn swaps X and Z, giving
    // (2, 0, 0) and (12, 4, 2), and the move by 5 puts the center at 7.
    const Bounds turned =
        Bounds::Around({0, 0, 1}, {2, 4, 6}).Transformed(ComposeMatrix({5, 0, 0}, FromEuler({0, 90, 0}), {1, 1, 2}));
    EXPECT_THAT(turned.Center(), IsNear(Vector3(7, 0, 0)));
    EXPECT_THAT(turned.Size(), IsNear(Vector3(12, 4, 2)));

    // The plane lies at height 1, and its normal has length 5. From height 4 the distance must be
    // 3, not scaled by that length.
    const Plane floor = Plane::Through({0, 1, 0}, {0, 5, 0});
    EXPECT_EQ(floor.Intersect({{0, 4, 0}, -Axis::Up}), 3);
    EXPECT_FALSE(floor.Intersect({{0, 4, 0}, Axis::Up}));
    EXPECT_FALSE(floor.Intersect({{0, 4, 0}, Axis::Right}));
}

TEST(Color, SurvivesHexAndHsvAndRefusesOtherText) {
    // The last one is grey, which has no hue and still has to come back unchanged.
    for (const char* hex : {"#FF8800FF", "#12C0A0FF", "#8020F0FF", "#F01060FF", "#777777FF"})
        EXPECT_EQ(Color::FromHsv(Color::Parse(hex)->ToHsv()).ToHex(), hex);
    EXPECT_EQ(Color::Parse("#f80"), Color::Parse("#ff8800"));
    for (const char* text : {"", "#", "ff8800", "#ff88", "#gg8800", "#-f8800"})
        EXPECT_FALSE(Color::Parse(text)) << text;
}

TEST(Curve, PassesThroughItsKeysWithoutOvershootAndIsLevelBeyondThem) {
    // Two keys at time 2 make a jump from 4 to 10. At 2.25 a quarter of the way from 10 to 0 is
    // done, so 7.5.
    const Curve line = Curve::Polyline({{0, 0}, {2, 4}, {2, 10}, {3, 0}});
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(line.Evaluate(2.25f), 7.5f);

    // A steep rise followed by a nearly flat stretch tempts a smooth curve to swing above 1. The
    // loop runs past both ends and lets no value fall below the one before.
    const Curve smooth = Curve::Smooth({{0, 0}, {0.1f, 0.9f}, {1, 1}});
    float last = 0;
    for (float time = -0.5f; time < 1.5f; time += 0.01f) {
        const float value = smooth.Evaluate(time);
        EXPECT_GE(value, last - 1e-6f);
        last = value;
    }
    EXPECT_EQ(last, 1);
}

TEST(RandomSource, RepeatsForASeedAndCoversJustItsRange) {
    RandomSource random(7);
    RandomSource twin(7);
    EXPECT_EQ(random.Next(), twin.Next());
    EXPECT_NE(random.Next(), RandomSource(8).Next());

    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // The upper end is left out, so the range holds -1 to 2. The seed is fixed, so the 200
        // draws are the same in each run.
        seen.insert(random.Range(-1, 3));
        // The width of this range does not fit in an int.
        EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    // An empty range gives its lower end.
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace

}  // namespace throng
