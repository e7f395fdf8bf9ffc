#include "engine/data/Formats.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>

namespace throng {

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Yaml, TellsWordsFromQuotedTextAndKeepsTheirSpelling) {
    const DataNode node = ParseYaml("{a: 007, b: '7', c: true, d: 1.50, e: no, f: ~, g: 'null'}", "x");
    EXPECT_EQ(ToJson(node), R"({"a":7,"b":"7","c":true,"d":1.5,"e":"no","f":null,"g":"null"})");
    EXPECT_EQ(node.At("a").AsText(), "007");
}

TEST(Yaml, WrongValuesAreReportedAtTheirLine) {
    const DataNode node = ParseYaml("list:\n  - 1\n  - two\nempty:\n\n\nlast: 1", "Door.asset");
    EXPECT_THAT([&] { node.At("list").Items()[1].AsReal(); },
                ThrowsMessage<DataError>("Door.asset:3: expected a number, found 'two'"));
    EXPECT_THAT([&] { node.At("empty").AsText(); },
                ThrowsMessage<DataError>("Door.asset:4: expected text, found nothing"));
}

TEST(Yaml, RefusesBrokenAndHostileFiles) {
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
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { ParseYaml(text, "x"); }, ThrowsMessage<DataError>(HasSubstr(message)));
    EXPECT_THAT([] { ReadYamlFile("/"); }, ThrowsMessage<DataError>("/: the file cannot be read"));
}

TEST(Json, KeepsOrderAndTellsIntegersFromReals) {
    const std::string text = R"({"z":1,"a":1.0,"list":[9223372036854775807,"é\n",null,{}]})";
    EXPECT_EQ(ToJson(ParseJson(text)), text);
    EXPECT_EQ(ToJson(DataNode::List({0.1f, NAN, "\xff"})), "[0.1,null,\"\uFFFD\"]");
}

TEST(Json, RefusesBrokenAndHostileText) {
    for (const std::string& text :
         {std::string(), {"{\"a\":"}, {"1 2"}, {"1e999"}, std::string(100'000, '[') + std::string(100'000, ']')})
        EXPECT_THROW(ParseJson(text), DataError);
}

TEST(DataNode, MergesMapsByKeyUnlessTheTypeChanges) {
    DataNode node = ParseYaml("{a: {x: 1, y: [1, 2]}, b: {type: Old, x: 1}, c: {type: Same, x: 1}}", "base");
    node.Merge(ParseYaml("{a: {y: [3]}, b: {type: New}, c: {type: Same}, d: 4}", "overlay"));
    EXPECT_EQ(ToJson(node), R"({"a":{"x":1,"y":[3]},"b":{"type":"New"},"c":{"type":"Same","x":1},"d":4})");
    EXPECT_EQ(*node.At("a").At("y").Origin().File, "overlay");
}

}  // namespace

}  // namespace throng
