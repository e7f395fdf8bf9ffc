/*
 * Checks links that name an asset by path or guid and load it on demand. Every test writes its
 * files and then boots, because the map from names to assets is built from them at that point. The
 * tests follow a link through resolving, loading, releasing and loading again, and look at what it
 * does with unknown names and faulty map lines.
 */
#include "framework/core/links/PathUtils.h"
#include "framework/core/links/ResourceAssetLink.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AssetLinks : public FrameworkTest {
protected:
    void SetUp() override { AddFile("Screens/Shop.prefab", "children: [{name: Title}]"); }
};

TEST_F(AssetLinks, ANameInDataResolvesThroughTheMap) {
    AddFile("Notes.txt", "hello");
    Boot();
    auto link = FromData<ResourceAssetLink>("Screens/Shop");
    EXPECT_EQ(link.ResourcePath(), "Screens/Shop");
    EXPECT_EQ(link.Name(), "Shop");
    EXPECT_FALSE(link.IsLoaded());
    EXPECT_TRUE(link.GetLoadedAssetAs<SceneObject>()->Find("Title"));

    ResourceAssetLink text("Notes");
    // The text asset does load. It is just not a scene object, so asking for it as one gives
    // nothing.
    EXPECT_TRUE(text.LoadedAsset());
    EXPECT_FALSE(text.GetLoadedAssetAs<SceneObject>());
    // A misspelt name in data throws and suggests the closest known one, while a link made
    // directly from an unknown path stays silent until it fails to load.
    EXPECT_THAT([] { FromData<ResourceAssetLink>("Screens/Shup"); },
                testing::ThrowsMessage<DataError>(HasSubstr("'Screens/Shop'")));
}

TEST_F(AssetLinks, AnAsynchronousLoadEndsLaterAndIsAnnouncedOnce) {
    Boot();
    ResourceAssetLink link("Screens/Shop");
    int announcements = 0;
    link.OnLoaded += Unowned([&] { ++announcements; });
    const Task<> load = link.LoadAsyncTask();
    EXPECT_FALSE(load.IsCompleted());
    ASSERT_TRUE(RunUntil([&] { return load.IsCompleted(); }));
    EXPECT_TRUE(link.IsLoaded());
    // The asset is there already, so the second task is finished at once and announces nothing.
    EXPECT_TRUE(link.LoadAsyncTask().IsCompleted());
    EXPECT_EQ(announcements, 1);

    ResourceAssetLink unknown("Nowhere");
    // There is nothing to wait for, so the task completes instead of hanging. The caller has to
    // ask IsLoaded to learn the outcome.
    EXPECT_TRUE(unknown.LoadAsyncTask().IsCompleted());
    EXPECT_FALSE(unknown.IsLoaded());
}

TEST_F(AssetLinks, AReleasedAssetGoesUnlessItIsLoadedAgainInTime) {
    Boot();
    ResourceAssetLink link("Screens/Shop");
    const Ref<Asset> asset = link.LoadedAsset();
    // Releasing takes effect frames later, and loading in between calls it off. The Ref turns
    // false when its asset goes, so it shows whether that happened.
    link.Unload();
    link.Load();
    RunFrames(2);
    EXPECT_TRUE(asset);

    link.Unload();
    RunFrames(2);
    EXPECT_FALSE(link.IsLoaded());
    // Asking for the asset loads it anew, so a released link stays usable.
    EXPECT_TRUE(link.LoadedAsset());
}

TEST_F(AssetLinks, BadLinesOfTheMapAreSkipped) {
    const std::string first(32, 'a');
    const std::string second(32, 'b');
    // A line is a guid of 32 characters and then a path. The carriage return is dropped, the empty
    // line passes without a word, "short" is reported, and the repeated guid keeps its first path,
    // A. C lies outside a Resources folder and so resolves without being a resource.
    AddFile("guids", fmt::format("{0}UI/Resources/A.prefab\r\n\nshort\n{0}B.png\n{1}Art/C.png\n", first, second));
    Boot();
    EXPECT_EQ(ResourceAssetLink::FromGuid(first).ResourcePath(), "A");
    EXPECT_EQ(ResourceAssetLink::FromGuid(second).Name(), "C");
    EXPECT_FALSE(ResourceAssetLink::FromGuid(second).IsResource());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too short"), HasSubstr("repeats")));
}

TEST(Paths, APathWithNoExtensionLeavesNothing) {
    // With no extension to remove the result is empty, not the path itself. A leading or a
    // trailing dot gives the same.
    for (const char* path : {"", "x", "name", ".hidden", "name."})
        EXPECT_EQ(PathUtils::RemovePathExtension(path), "") << path;
    EXPECT_EQ(PathUtils::RemovePathExtension("a.b/x.png"), "a.b/x");
}

}  // namespace

}  // namespace throng
