#include "engine/data/CountField.h"
#include "engine/data/Formats.h"

#include <gmock/gmock.h>

namespace throng {

namespace {

struct Pool {
    int Size = 0;

    void Describe(Fields& fields) { DescribeCount(fields, "size", Size, 100); }
};

TEST(CountField, ACountBeyondItsLimitIsAnErrorThatNamesFileAndKey) {
    const auto read = [](std::string_view text) { return FromData<Pool>(ParseYaml(text, "Pool.asset")); };
    EXPECT_EQ(read("size: 100").Size, 100);
    for (const std::string_view text : {"size: 101", "size: -2147483648"}) {
        EXPECT_THAT([&] { read(text); },
                    testing::ThrowsMessage<DataError>(testing::ContainsRegex("Pool.asset.*'size'")));
    }
}

}  // namespace

}  // namespace throng
