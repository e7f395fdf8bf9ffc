/*
 * Reads a small record through DescribeCount and checks that its limit holds in both directions,
 * with the bound itself still allowed.
 */
#include "engine/data/CountField.h"
#include "engine/data/Formats.h"

#include <gmock/gmock.h>

namespace throng {

namespace {

struct Pool {
    int Size = 0;

    void Describe(Fields& fields) { DescribeCount(fields, "size", Size, 100); }
};

TEST(CountField, ACountBeyondItsLimitIsAnErrorThatNamesFileKeyAndTheBoundPassed) {
    const auto read = [](std::string_view text) { return FromData<Pool>(ParseYaml(text, "Pool.asset")); };
    EXPECT_EQ(read("size: 100").Size, 100);
    EXPECT_EQ(read("size: -100").Size, -100);
    // The lowest int has no positive counterpart, so it shows that the check copes without one.
    // The message must end with the bound on the side that was passed.
    for (const auto& [text, limit] :
         {std::pair{"size: 101", "limit is 100"}, std::pair{"size: -2147483648", "limit is -100"}}) {
        EXPECT_THAT([&] { read(text); }, testing::ThrowsMessage<DataError>(
                                             testing::ContainsRegex(fmt::format("Pool.asset.*'size'.*{}$", limit))));
    }
}

}  // namespace

}  // namespace throng
