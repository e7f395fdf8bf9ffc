/*
 * Checks the index helpers, the lists that know their elements' places, the keyed value lists and
 * the small containers. The list helpers work on ordinary vectors, and the random ones need a boot
 * first. The remaining tests need no game at all. Many expectations settle edge cases, such as an
 * empty product or an index past the end.
 */
#include "framework/core/collections/CustomList.h"
#include "framework/core/collections/FlexList.h"
#include "framework/core/collections/ListUtills.h"
#include "framework/core/collections/Pair.h"
#include "framework/core/collections/ValuesList.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Lists = FrameworkTest;

TEST_F(Lists, IndicesClampOrWrap) {
    const std::vector three{10, 20, 30};
    EXPECT_EQ(ListUtills::GetElementSafeByIndex(three, 7), 30);
    // With false an index past the end goes to the first element and one below zero to the last.
    // It is not a remainder, which would make 7 point at 20.
    EXPECT_EQ(ListUtills::GetElementSafeByIndex(three, 7, false), 10);
    EXPECT_EQ(ListUtills::GetElementSafeByIndex(three, -5, false), 30);
    // The sign is dropped: 7 leaves 1 when divided by 3, where counting back from the end would
    // give 2.
    EXPECT_EQ(ListUtills::ClampIndexByRemainder(three, -7), 1);
    EXPECT_THROW(ListUtills::GetElementSafeByIndex(std::vector<int>(), 0), std::out_of_range);
}

TEST_F(Lists, RandomPicksHonourExclusionsAndDoNotRepeat) {
    Boot();
    std::vector values{1, 2, 2, 3};
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_NE(ListUtills::GetRandomElement(values, 2), 2);
        // Four draws from four places take each place once, so the 2 that is stored twice also
        // comes out twice.
        EXPECT_THAT(ListUtills::GetRandomElements(values, 4), UnorderedElementsAre(1, 2, 2, 3));
        ListUtills::Shuffle(values);
    }
    // When everything is excluded the result is a default value, here 0, rather than an error.
    EXPECT_EQ(ListUtills::GetRandomElement(values, std::vector{1, 2, 3}), 0);
}

TEST_F(Lists, ElementsKeepTrackOfTheirPlaces) {
    IUnorderedListElement a, b, c, d;
    std::vector<IUnorderedListElement*> list;
    for (IUnorderedListElement* element : {&a, &b, &c, &d})
        ListUtills::AddUnorderedElement(list, element);
    // The last element fills the gap, so d moves to the front and its index must follow. This
    // avoids shifting the rest but changes the order.
    ListUtills::RemoveUnorderedElement(list, &a);
    EXPECT_THAT(list, ElementsAre(&d, &b, &c));
    EXPECT_EQ(d.ListIndex(), 0);
    // This removal keeps the order. The elements behind the gap move up, and c goes from index 2
    // to 1.
    ListUtills::RemoveUnorderedElementDefault(list, &d);
    EXPECT_THAT(list, ElementsAre(&b, &c));
    EXPECT_EQ(c.ListIndex(), 1);
}

TEST(ValueLists, ResultsFollowEveryChangeWhetherCachedOrNot) {
    // Both passes must give the same results: a cached result has to be dropped whenever a value
    // changes.
    for (const bool isCached : {false, true}) {
        FloatValuesList list;
        // An empty list multiplies to 0, not to the usual 1.
        EXPECT_EQ(list.Multiplication(), 0);
        list.SetValue("a", 2);
        list.SetValue("b", 3);
        list.SetChanged(!isCached);
        EXPECT_EQ(list.Sum(), 5);
        // Adds to the stored 3 and makes it 4.5, so the product is 2 * 4.5 = 9.
        list.AddValue("b", 1.5f, false);
        EXPECT_EQ(list.Multiplication(), 9);
        EXPECT_EQ(list.ToString(), "2,4.5");
        list.RemoveValue("a");
        EXPECT_EQ(list.Sum(), 4.5f);
        EXPECT_EQ(list.GetValue("b"), 4.5f);
        // The count still includes the key that was removed above.
        EXPECT_EQ(list.UniqueCount(), 2);
    }
}

TEST(ValueLists, FlagsAndVectorsFoldByTheirOwnRules) {
    AndBoolValuesList all;
    all.SetChanged(false);
    // With no flags set the result is true, so the first false decides.
    EXPECT_TRUE(all.Result());
    all.SetValue("a", false);
    all.AddValue("a", true, false);
    EXPECT_FALSE(all.Result());

    Vector3ValuesList scale;
    scale.SetValue("a", {1, 2, 3});
    EXPECT_EQ(scale.ToString(), "(1.00, 2.00, 3.00)");
    scale.SetValue("b", {4, 5, 6});
    EXPECT_EQ(scale.Multiplication(), Vector3(4, 10, 18));
}

TEST(Containers, AFlexListFillsFreeSlotsBeforeGrowing) {
    FlexList<int> list(3, 0);
    // The item comes first and the index second, and 0 marks a free slot. 7 goes to slot 1, 8
    // pushes it on to slot 2, and 9 takes the free slot 0. The list is then full, so 5 is appended
    // despite its index of 10, and 4 follows it.
    list.AddItemAtIndex(7, 1);
    list.AddItemAtIndex(8, 1);
    list.AddInDefault(9);
    list.AddItemAtIndex(5, 10);
    list.AddInDefault(4);
    EXPECT_THAT(list, ElementsAre(9, 8, 7, 5, 4));
}

TEST(Containers, ACustomListStopsDoublingOnceItIsBig) {
    CustomList<int> list(0, 8);
    std::vector<int> capacities;
    for (int item = 0; item < 9; ++item) {
        list.Add(item);
        capacities.push_back(list.Capacity());
    }
    // Room starts at 4 and doubles to 8. From the given limit of 8 on it grows more slowly, to 12
    // instead of 16.
    EXPECT_THAT(capacities, ElementsAre(4, 4, 4, 4, 8, 8, 8, 8, 12));
    EXPECT_EQ(list[8], 8);
    // Index 9 is within the capacity of 12 but past the nine items, and the items are what counts.
    EXPECT_THROW(list[9], std::out_of_range);
}

TEST(Containers, APairTellsItemsOfOneTypeApart) {
    const Pair<int, int> pair{3, 4};
    // Both alternatives are int, so the type cannot tell them apart. The position in the variant
    // does.
    EXPECT_EQ(std::get<1>(pair[1]), 4);
    EXPECT_THROW(pair[2], std::out_of_range);
}

}  // namespace

}  // namespace throng
