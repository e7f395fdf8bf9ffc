/*
 * Sets up empty files and folders that bear an asset's name, and checks that the error names the
 * damaged file itself. The same files are met by a direct load, by CheckAll and by a load in the
 * middle of a running frame. TakeErrors hands over the errors logged since it was last called, so
 * every list is complete for its step.
 */
#include "Probe.h"
#include "support/EngineTest.h"

namespace throng {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class DamagedFiles : public EngineTest {
protected:
    DamagedFiles() {
        AddFile("Empty.prefab", "");
        AddFile("EmptyConfig.asset", "");
        // A folder under an asset's name, with a file in it that is no asset.
        AddFile("Folder.prefab/notes", "x");
        AddFile("FolderConfig.asset/notes", "x");
        // These two files are sound themselves but lead to a damaged one, by nesting and by
        // extending. The blame has to pass through them to Folder.prefab and EmptyConfig.asset.
        AddFile("NestsFolder.prefab", "children: [{template: Folder}]");
        AddFile("ExtendsEmpty.asset", "extends: EmptyConfig");
    }

    void RegisterTypes(TypeRegistry& types) override { types.Add<Probe>(); }
};

// The file that is damaged is named, never a good one that names it.
TEST_F(DamagedFiles, AreToldAtTheFileItselfWhenLoadedAndInTheCheck) {
    Boot();
    const std::pair<const char*, std::string> cases[] = {
        {"Empty", "Empty.prefab: is empty"},
        {"Folder", "Folder.prefab: is a folder"},
        {"NestsFolder", "Folder.prefab: is a folder"},
        {"ExtendsEmpty", "EmptyConfig.asset: is empty"},
    };
    for (const auto& [name, fault] : cases) {
        EXPECT_FALSE(Assets().Load<Asset>(name)) << name;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(fault))) << name;
    }
    // Six files are wrong or lead to a wrong one, yet there are four errors: NestsFolder and
    // ExtendsEmpty add none of their own.
    EXPECT_FALSE(Assets().CheckAll());
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Empty.prefab: is empty"), HasSubstr("EmptyConfig.asset: is empty"),
                            HasSubstr("Folder.prefab: is a folder"), HasSubstr("FolderConfig.asset: is a folder")));
}

TEST_F(DamagedFiles, EndAGameThatEndsOnThemAtTheEndOfTheFrame) {
    EndOnDamagedFiles();
    Boot();
    RunFrames();
    const auto probe = CreateObject("Loader")->AddComponent<Probe>();
    // The load happens inside a callback, but the exception is expected from RunFrames and not
    // from the Load call.
    probe->OnCallback += Unowned([](std::string_view callback) {
        if (callback == "Update")
            Assets().Load<SceneObject>("NestsFolder");
    });
    try {
        RunFrames();
        // This is reached only if RunFrames returns without throwing.
        ADD_FAILURE() << "the frame went on";
    } catch (const DamagedFileError& damage) {
        EXPECT_THAT(damage.what(), AllOf(HasSubstr("Folder.prefab: is a folder"), Not(HasSubstr("NestsFolder"))));
    }
    // Ending the game does not replace the log entry: the fault is also logged, and just once.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Folder.prefab: is a folder")));
}

}  // namespace

}  // namespace throng
