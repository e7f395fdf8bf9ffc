/*
 * Bakes small text recipes in a temporary folder and checks which outputs are made, kept or
 * removed. A tiny baker turns a .note recipe into a .txt with the value of its "say" key. The
 * tests change recipes between calls of Bake and compare the report's counts and errors with the
 * files in the output folder. File times matter throughout, as they decide whether an output is
 * out of date.
 */
#include "bake/Bakery.h"
#include "engine/base/Files.h"

#include <gmock/gmock.h>

namespace throng {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class BakeryTest : public testing::Test {
protected:
    /// Dated back, as the file system's clock is too coarse to tell a recipe from what is baked right after it.
    void WriteRecipe(const std::string& name, std::string_view text) {
        WriteFile(Options.Recipes / name, text);
        fs::last_write_time(Options.Recipes / name, fs::file_time_type::clock::now() - 1h);
    }

    BakeReport Bake() {
        const Baker notes{".note", ".txt",
                          [](const DataNode& recipe, std::string_view) { return recipe.At("say").AsText(); }};
        return BakeFolder({&notes, 1}, Options);
    }

    TemporaryFolder Folder;
    // Declared after Folder, whose path its initialiser reads.
    BakeOptions Options{.Recipes = Folder.Path() / "assets", .Output = Folder.Path() / "baked"};
};

TEST_F(BakeryTest, BakesAgainOnlyWhatChanged) {
    WriteRecipe("Deep/A.note", "say: one");
    WriteRecipe("B.note", "say: two");
    // No baker takes this extension, so the count stays at two.
    WriteRecipe("C.prefab", "say: not a recipe");
    EXPECT_EQ(Bake().Baked, 2);
    EXPECT_EQ(ReadFile(Options.Output / "Deep/A.txt"), "one");
    EXPECT_EQ(Bake().Baked, 0);

    // Written directly, not through WriteRecipe, which would date the change an hour back and make
    // it look older than its output.
    WriteFile(Options.Recipes / "B.note", "say: three");
    EXPECT_EQ(Bake().Baked, 1);
    EXPECT_EQ(ReadFile(Options.Output / "B.txt"), "three");

    // A time ahead of both outputs makes them out of date although no recipe changed.
    Options.BakersChanged = fs::file_time_type::clock::now() + 1s;
    EXPECT_EQ(Bake().Baked, 2);
}

TEST_F(BakeryTest, ARemovedOrBrokenRecipeLeavesNoOutput) {
    WriteRecipe("Removed.note", "say: one");
    WriteRecipe("Broken.note", "say: two");
    // No recipe stands behind this file and its extension is not the baker's, so cleaning up must
    // leave it alone.
    WriteFile(Options.Output / "Foreign.json", "{}");
    Bake();

    fs::remove(Options.Recipes / "Removed.note");
    // Without the "say" key the baker fails. The text it baked earlier must go too, or the broken
    // recipe would seem to work.
    WriteFile(Options.Recipes / "Broken.note", "shout: two");
    EXPECT_THAT(Bake().Errors, testing::ElementsAre(testing::HasSubstr("Broken.note:1")));
    EXPECT_FALSE(fs::exists(Options.Output / "Removed.txt"));
    EXPECT_FALSE(fs::exists(Options.Output / "Broken.txt"));
    EXPECT_TRUE(fs::exists(Options.Output / "Foreign.json"));
}

// An asset's name has no extension, so Help.note and Help.wav would both claim "Sounds/Help". Help
// is also the start of Helper, and the full path expected in the first message shows that the two
// are not mixed up.
TEST_F(BakeryTest, AFileBesideARecipeOfTheSameNameIsRefusedWithIt) {
    WriteRecipe("Sounds/Help.note", "say: one");
    WriteRecipe("Sounds/Helper.note", "say: two");
    Bake();
    WriteFile(Options.Recipes / "Sounds/Help.wav", "RIFF");
    WriteFile(Options.Recipes / "Sounds/Helper.prefab", "{}");

    const BakeReport report = Bake();
    EXPECT_THAT(report.Errors,
                testing::UnorderedElementsAre(testing::HasSubstr("Sounds/Help.wav: has the same name as " +
                                                                 (Options.Recipes / "Sounds/Help.note").string()),
                                              testing::HasSubstr("Sounds/Helper.prefab: has the same name as")));
    // What they baked before must not go on standing in for them.
    EXPECT_FALSE(fs::exists(Options.Output / "Sounds/Help.txt"));
    EXPECT_FALSE(fs::exists(Options.Output / "Sounds/Helper.txt"));

    // With its rival gone, Help is baked again although its recipe did not change, while Helper's
    // clash remains as the one error.
    fs::remove(Options.Recipes / "Sounds/Help.wav");
    EXPECT_EQ(Bake().Errors.size(), 1);
    EXPECT_EQ(ReadFile(Options.Output / "Sounds/Help.txt"), "one");
}

}  // namespace

}  // namespace throng
