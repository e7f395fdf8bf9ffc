/*
 * Checks reading YAML and JSON into data nodes, writing them back, and merging them. Much of it is
 * about bad input: errors must name the file and line, and small texts that unfold into huge or
 * very deep data must be refused. ToJson serves as the probe in many tests, because its output
 * shows order, types and spelling at once.
 */
#include "engine/base/Files.h"
#include "engine/data/Fields.h"
#include "engine/data/Formats.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cmath>

namespace throng {

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Yaml, TellsWordsFromQuotedTextAndKeepsTheirSpelling) {
    const DataNode node = ParseYaml("{a: 007, b: '7', c: true, d: 1.50, e: no, f: ~, g: 'null'}", "x");
    // Only bare words become numbers, truth values or null, and "no" is not one of them. The node
    // keeps the spelling 007 beside its value 7.
    EXPECT_EQ(ToJson(node), R"({"a":7,"b":"7","c":true,"d":1.5,"e":"no","f":null,"g":"null"})");
    EXPECT_EQ(node.At("a").AsText(), "007");
}

TEST(Yaml, WrongValuesAreReportedAtTheirLine) {
    const DataNode node = ParseYaml("list:\n  - 1\n  - two\nempty:\n\n\nlast: 1", "Door.asset");
    EXPECT_THAT([&] { node.At("list").Items()[1].AsReal(); },
                ThrowsMessage<DataError>("Door.asset:3: expected a number, found 'two'"));
    // A key without a value is reported at the line of the key, not at the blank lines below it.
    EXPECT_THAT([&] { node.At("empty").AsText(); },
                ThrowsMessage<DataError>("Door.asset:4: expected text, found nothing"));
}

TEST(Yaml, RefusesBrokenAndHostileFiles) {
    // Each line holds five aliases of the one before, so k19 would unfold to 5 to the power of 20
    // items, about 95 million million, from a text of little more than a kilobyte.
    std::string bomb = "k0: &k0 [x, x, x, x, x]\n";
    for (int i = 1; i < 20; ++i)
        bomb += fmt::format("k{0}: &k{0} [*k{1}, *k{1}, *k{1}, *k{1}, *k{1}]\n", i, i - 1);

    const std::pair<std::string, const char*> cases[] = {{"a: 1\nb: [1, }", "x:2: "},
                                                         {"a: 1\na: 2", "x:2: the key 'a' is given twice"},
                                                         {"[a]: 1", "a key must be text"},
                                                         {"&loop [*loop]", "nested too deeply"},
                                                         {std::string(5000, '['), "x:1: "},
                                                         {bomb, "too much data"},
                                                         {"a: 1\n---\nb: 2", "x:2: a file holds one document"}};
    // The texts are matched only in part, since the rest of some messages is left open.
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { ParseYaml(text, "x"); }, ThrowsMessage<DataError>(HasSubstr(message)));
    // A folder can be opened by path but not read as a file.
    EXPECT_THAT([] { ReadYamlFile("/"); }, ThrowsMessage<DataError>("/: the file cannot be read"));
}

TEST(Yaml, AFileOverTheBoundIsToldByNameUnread) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "Huge.prefab";
    std::string text = "a: 1\n#";
    // The text ends in an open comment, so the filling does not change the data. At exactly the
    // bound the file is still read.
    text.resize(MaxDataFileBytes, '-');
    WriteFile(file, text);
    EXPECT_EQ(ReadYamlFile(file).At("a").AsInteger(), 1);

    // Unparsable, so that only a refusal before the parse gives this message.
    WriteFile(file, text + "\n[");
    EXPECT_THAT([&] { ReadYamlFile(file); },
                ThrowsMessage<DataError>(file.string() + ": the file holds 1.0 MB, and a data file holds at most 1 MB: "
                                                         "split it, or remove what does not belong in it"));
}

TEST(Json, KeepsOrderAndTellsIntegersFromReals) {
    const std::string text = R"({"z":1,"a":1.0,"list":[9223372036854775807,"é\n",null,{}]})";
    // The integer is the largest of 64 signed bits, and 1.0 must not shrink to 1, or it would come
    // back as an integer.
    EXPECT_EQ(ToJson(ParseJson(text)), text);
    // A float is written in its own shortest form, not as 0.10000000149. JSON has no word for NAN,
    // so it becomes null, and a byte that is not UTF-8 becomes the replacement character.
    EXPECT_EQ(ToJson(DataNode::List({0.1f, NAN, "\xff"})), "[0.1,null,\"\uFFFD\"]");
}

TEST(Json, WritesWholeNumbersOfAnySizeBackDigitForDigit) {
    // The first three lie on and just beyond the ends of the signed 64-bit range. A double keeps
    // only about 17 digits, so the longer ones can come back whole only if their digits are kept.
    const std::vector<std::string> numbers{"-9223372036854775809",
                                           "-9223372036854775808",
                                           "9223372036854775808",
                                           "18446744073709551616",
                                           "-123456789012345678901234567890",
                                           "1" + std::string(300, '0')};
    for (const std::string& number : numbers) {
        SCOPED_TRACE(number);
        const std::string text = fmt::format(R"({{"unknown":[{}]}})", number);
        const DataNode node = ParseJson(text);
        EXPECT_EQ(ToJson(node), text);
        // What the game reads is as it always was: the nearest real.
        EXPECT_EQ(node.At("unknown").Items()[0].AsReal(), std::stod(number));
    }
}

TEST(Json, ARealBeyondAFloatIsTooLargeForOne) {
    // The largest float is about 3.4e38, so 3.5e38 is only just too much. All three fit into a
    // double, which must still read them.
    for (const std::string_view number : {"-1e308", "3.5e38", "1e300"}) {
        SCOPED_TRACE(number);
        EXPECT_THAT(
            [&] { FromData<float>(ParseJson(number)); },
            ThrowsMessage<DataError>(testing::AllOf(HasSubstr("too large"), testing::Not(HasSubstr("finite")))));
        EXPECT_EQ(FromData<double>(ParseJson(number)), std::stod(std::string(number)));
    }
}

TEST(Json, RefusesBrokenAndHostileText) {
    // The brackets of the last text are balanced, so only its depth can be the reason to refuse
    // it. 1e999 is well formed too, but lies beyond a double.
    for (const std::string& text :
         {std::string(), {"{\"a\":"}, {"1 2"}, {"1e999"}, std::string(100'000, '[') + std::string(100'000, ']')})
        EXPECT_THROW(ParseJson(text), DataError);
}

TEST(DataNode, MergesMapsByKeyUnlessTheTypeChanges) {
    DataNode node = ParseYaml("{a: {x: 1, y: [1, 2]}, b: {type: Old, x: 1}, c: {type: Same, x: 1}}", "base");
    node.Merge(ParseYaml("{a: {y: [3]}, b: {type: New}, c: {type: Same}, d: 4}", "overlay"));
    // Maps are merged key by key, so a keeps its x, while the list y is replaced and not joined.
    // The new type of b drops its old x; c repeats its type and keeps it.
    EXPECT_EQ(ToJson(node), R"({"a":{"x":1,"y":[3]},"b":{"type":"New"},"c":{"type":"Same","x":1},"d":4})");
    // A replaced value also brings its origin along, so that later errors point to the right file.
    EXPECT_EQ(*node.At("a").At("y").Origin().File, "overlay");
}

TEST(DataNode, FindsKeysQuicklyInMapsOfAnySizeAndCopiesStayApart) {
    // Searched key by key, this many would take minutes.
    constexpr int Keys = 200'000;
    const auto started = std::chrono::steady_clock::now();
    DataNode big = DataNode::Map();
    for (int key = 0; key < Keys; ++key)
        big.Set(fmt::format("key {}", key), key);
    const DataNode parsed = ParseJson(ToJson(big));
    for (int key = 0; key < Keys; ++key)
        ASSERT_EQ(parsed.At(fmt::format("key {}", key)).AsInteger(), key);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));

    // The changes to the copy must neither show in the source nor spoil its lookup by key.
    DataNode copy = parsed;
    copy.Set("key 5", "changed");
    copy.Set("new", 1);
    copy.Remove("key 0");
    copy.MergeKeys(ParseJson(R"({"key 7": 70, "merged": 2})"));
    EXPECT_EQ(parsed.At("key 5").AsInteger(), 5);
    EXPECT_FALSE(parsed.Find("new"));
    EXPECT_TRUE(parsed.Find("key 0"));
    EXPECT_FALSE(copy.Find("key 0"));
    EXPECT_EQ(copy.At("key 5").AsText(), "changed");
    EXPECT_EQ(copy.At("key 7").AsInteger(), 70);
    EXPECT_EQ(copy.At("key 199999").AsInteger(), 199999);
    // Merging appends an unknown key at the end, after "new", and changes "key 7" in its place.
    EXPECT_EQ(copy.Entries().back().Key, "merged");
    // A removal moves the later entries up.
    EXPECT_EQ(copy.Entries()[0].Key, "key 1");
    // Lookup must find the entry at its new index, not at the one it had before the removal.
    EXPECT_EQ(copy.At("key 1").AsInteger(), 1);
}

}  // namespace

}  // namespace throng
