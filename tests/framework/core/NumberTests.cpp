/*
 * Pins down how numbers, vectors, colours, ranges, random draws and curves are rounded, compared
 * and written as text. Most tests are tables of inputs and expected results for plain functions.
 * Only the random draws need a booted game, and they repeat a draw often enough for a forbidden
 * result to show up.
 */
#include "engine/data/Formats.h"
#include "framework/core/math/BezierUtils.h"
#include "framework/core/math/CurveUtils.h"
#include "framework/core/math/VectorUtills.h"
#include "framework/core/text/ColorUtils.h"
#include "framework/core/text/StringUtils.h"
#include "framework/core/values/MinMax.h"
#include "framework/core/values/RandomData.h"
#include "support/FrameworkTest.h"

#include <limits>
#include <set>

namespace throng {

namespace {

using testing::ElementsAre;
using Draws = FrameworkTest;

TEST(Texts, BigNumbersGetASuffix) {
    // The number is rounded before a suffix is chosen, so 999.6 becomes 1000 and reads 1.0K.
    // Negative numbers get no suffix, and -0.3 loses its sign.
    const std::pair<float, const char*> cases[] = {
        {-0.3f, "0"},      {999, "999"},      {999.6f, "1.0K"},
        {1234, "1.2K"},    {999999, "1.00M"}, {2e6f, "2.00M"},
        {-5000, "-5,000"}, {1e30f, "1.00G"},  {std::numeric_limits<float>::infinity(), "inf"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(StringUtils::BigNumberToString(number), text);
    // The second argument is where suffixes begin, so 5000 stays written out.
    EXPECT_EQ(StringUtils::BigNumberToString(5000, 10000), "5,000");
}

TEST(Texts, SnakeCaseSplitsWordsAndAcronyms) {
    // A run of capitals is one word up to the capital that starts the next, digits stay with the
    // word before them, and a leading underscore is not doubled.
    const std::pair<const char*, const char*> cases[] = {{"ResultWinScreen", "result_win_screen"},
                                                         {"XMLReader2", "xml_reader2"},
                                                         {"Level10Done", "level10_done"},
                                                         {"_Name", "_name"},
                                                         {"ABC", "abc"},
                                                         {"", ""}};
    for (const auto& [name, snake] : cases)
        EXPECT_EQ(StringUtils::ToSnakeCase(name), snake);
}

TEST(Texts, KeysRoundUpAndStrokesFollowWholeCharacters) {
    // Rounding goes up, not away from zero: 1.2 becomes 2 and -1.7 becomes -1.
    EXPECT_EQ(VectorUtills::Hash(Vector2(1.2f, -1.7f)), "2_-1");
    EXPECT_EQ(ColorUtils::Hash({0.5f, 0, 0, 1}), "128_0_0_255");
    // Red counts 100000 times and alpha once: 255 * 100000 + 255.
    EXPECT_EQ(ColorUtils::HashInt({1, 0, 0, 1}), 25500255U);
    // The stroke is a combining mark that follows its character. The euro sign takes several bytes
    // in UTF-8 and must not be split by one.
    EXPECT_EQ(StringUtils::StrikeThrough("5€"), "5\u0336€\u0336");
}

TEST(Tolerances, TheBoundaryIsEqualForNumbersAndDifferentForVectors) {
    EXPECT_EQ(MathUtils::CompareFloat(0, 0.001f), 0);
    EXPECT_FALSE(VectorUtills::IsEquals(Vector3(), Vector3(0.01f, 0, 0)));
    EXPECT_TRUE(VectorUtills::IsEquals(Vector3(), Vector3(5, 0, 0), VectorAxis::Y | VectorAxis::Z));
    // Names the axes on which the vector is close to zero, so 0.005 still counts.
    EXPECT_EQ(VectorUtills::GetAxis({0, 5, 0.005f}), VectorAxis::X | VectorAxis::Z);

    // The results are 0 for equal within tolerance, 1 for greater and -1 for less. The last vector
    // is greater in x but less in y, which has no order and gives 2.
    const std::pair<Vector3, int> orders[] = {{{1, 2.0005f, 3}, 0}, {{2, 2, 3}, 1}, {{0, 2, 3}, -1}, {{2, 1, 3}, 2}};
    for (const auto& [vector, order] : orders)
        EXPECT_EQ(VectorUtills::CompareTo(vector, {1, 2, 3}), order);
}

TEST(Ranges, MapBetweenValuesAndRatios) {
    // In a reversed range the lower bound wins, so 3 is lifted to 5. NaN also ends at the lower
    // bound.
    EXPECT_EQ((MinMaxFloat{5, 2}.Clamp(3)), 5);
    EXPECT_EQ((MinMaxFloat{2, 5}.Clamp(std::nanf(""))), 2);
    EXPECT_EQ((MinMaxInt{0, 10}.ValueByRatio(0.25f)), 2);
    EXPECT_EQ((MinMaxInt{0, 10}.ValueByRatio(0.25f, ValueRoundType::RoundUp)), 3);
    EXPECT_EQ(Float2Float({0, 10}, {100, 200}).Value(20), 200);
    // A source range without width cannot give a ratio. The result is the upper end of the target,
    // with no division by zero.
    EXPECT_EQ(Float2Float({3, 3}, {100, 200}).Value(0), 200);

    const auto box = FromData<MinMaxVector3>(ParseJson(R"({"x": [0, 10], "y": 5, "z": [0, 2]})"));
    // The ratio is the mean over the axes. A single number makes a range without width, and 7 lies
    // above it, so y counts as 1: (0.5 + 1 + 0.5) / 3.
    EXPECT_FLOAT_EQ(box.RatioByValue({5, 7, 1}), 2.0f / 3);
    EXPECT_THROW(FromData<MinMaxInt>(ParseJson("[1, 2, 3]")), DataError);
}

TEST_F(Draws, StayWithinWhatIsAllowed) {
    Boot();
    const Bounds box = Bounds::Around({}, Vector3(4));
    const Bounds hole = Bounds::Around({}, Vector3(3));
    // The chances add up to 3 out of a sum of 4, so one draw in four yields no entry, recorded
    // below as -1. An entry with chance 0 must not come up.
    const auto table = FromData<RandomData<RandomDataInfo>>(
        ParseJson(R"({"summ": 4, "infos": [{"chance": 1}, {"chance": 0}, {"chance": 2}]})"));
    std::set<int> counts;
    std::set<float> chances;
    for (int draw = 0; draw < 100; ++draw) {
        const Vector3 point = MathUtils::GetRandomPoint(box, hole).value();
        EXPECT_TRUE(box.Contains(point) && !hole.Contains(point));
        // The cone's 40 degrees are its full opening, so a vector leans at most 20 from the axis.
        EXPECT_LE(Angle(VectorUtills::RandomConeVector(Axis::Up, 3, 40), Axis::Up), 20.01f);
        counts.insert(MinMaxInt{1, 3}.RandomValue());
        const RandomDataInfo* entry = table.RandomInfo();
        chances.insert(entry ? entry->Chance : -1);
    }
    EXPECT_THAT(counts, ElementsAre(1, 2, 3));
    EXPECT_THAT(chances, ElementsAre(-1, 1, 2));
    // The hole covers the whole box here, so there is no point to return.
    EXPECT_FALSE(MathUtils::GetRandomPoint(hole, box));
}

TEST(Curves, BezierSamplesStartJustInsideAndEndAtTheLimit) {
    // The middle control point lies halfway, which makes x equal to 1000 times the curve's time.
    // The results can be read as thousandths.
    const auto sampleTimes = [](int amount, float percentage) {
        std::vector<int> thousandths;
        for (const Vector3 point : BezierUtils::GetPoints({{}, {500, 0, 0}, {1000, 0, 0}, amount}, percentage))
            thousandths.push_back(RoundToInt(point.x));
        return thousandths;
    };
    // Times start at 0.01 and step by 1 / amount. The last sample is put just past the limit, at
    // 511 for 0.5, but no further than the end of the curve, hence 1000 for 1.
    EXPECT_THAT(sampleTimes(10, 0.5f), ElementsAre(10, 110, 210, 310, 511));
    EXPECT_THAT(sampleTimes(4, 1), ElementsAre(10, 260, 510, 1000));
    EXPECT_THAT(sampleTimes(4, 0.3f), ElementsAre(311));
    EXPECT_THAT(sampleTimes(4, 0.1f), ElementsAre());
    // No samples asked for gives an empty list rather than a division by zero.
    EXPECT_THAT(sampleTimes(0, 1), ElementsAre());
}

TEST(Curves, AnInverseUndoesItsCurve) {
    const Curve falling = Curve::Polyline({{0, 8}, {1, 4}, {3, 0}});
    const Curve eased = Curve::EaseInOut(0, 0, 3, 5);
    for (const float time : {0.5f, 1.3f, 2.5f}) {
        // At time 0.5 the curve is halfway from 8 to 4, so the inverse has to turn 6 back into
        // 0.5. As the curve falls, its values have to be taken in reverse to run upwards.
        EXPECT_NEAR(CurveUtils::InverseCurveLinear(falling).Evaluate(falling.Evaluate(time)), time, 1e-4f);
        EXPECT_NEAR(CurveUtils::Inverse(eased).Evaluate(eased.Evaluate(time)), time, 1e-3f);
    }
}

}  // namespace

}  // namespace throng
