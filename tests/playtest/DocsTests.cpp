#include "engine/base/Files.h"
#include "game/level/LevelCheck.h"
#include "playtest/Session.h"
#include "playtest/player/Playthrough.h"
#include "support/MainSceneTest.h"
#include "support/TestFolders.h"

#include <nlohmann/json.hpp>

#include <regex>
#include <set>

namespace throng {

namespace {

std::filesystem::path DocsFolder() {
    return ShippedAssetsFolder().parent_path() / "docs";
}

using DocExamples = MainSceneTest;

/// The names that the documents' examples make, or stand for any name.
const std::set<std::string> Made{
    "Levels/NAME",       "Effects/NAME",      "Audio/NAME",         "Models/Hats/Fez", "Skins/Hats/Fez",
    "UI/Skins/Hats/Fez", "Screens/HelpPopup", "Screens/PrizePopup", "Materials/Blue",  "Materials/Toy",
    "Models/Sign",       "Audio/Help",        "Levels/Huge",
};

/// An asset, a folder of them, or a model that the page on models names without its folder.
bool Exists(const std::string& name) {
    return Assets().Exists(name) || Assets().Exists("Models/" + name) ||
           std::filesystem::is_directory(ShippedAssetsFolder() / name);
}

/// An asset's name that a document gives, in code or an example: a folder that holds assets and a name in capitals.
TEST_F(DocExamples, EveryAssetThatTheDocumentsNameExists) {
    UseShippedAssets();
    Boot();
    const std::regex name(R"(\b(Configs|Prefabs|Startup|Levels|Track|Scenery|Screens|Skins|Rewards|Scenes|Characters|)"
                          R"(Finishes|Hud|Settings|Models|Materials|Audio|Effects|UI)/[A-Z][A-Za-z0-9_/]*[A-Za-z0-9])");
    for (const auto& entry : std::filesystem::directory_iterator(DocsFolder())) {
        if (entry.path().extension() != ".md")
            continue;
        const std::string text = ReadFile(entry.path()).value();
        for (auto match = std::sregex_iterator(text.begin(), text.end(), name); match != std::sregex_iterator();
             ++match) {
            const std::string found = match->str();
            if (!Made.contains(found))
                EXPECT_TRUE(Exists(found)) << entry.path().filename().string() << " names " << found;
        }
    }
}

/// The first block of YAML after the heading.
std::string Example(const std::string& page, const std::string& heading) {
    const std::string text = ReadFile(DocsFolder() / page).value();
    const std::string opening = "```yaml\n";
    const std::size_t start = text.find(opening, text.find(heading)) + opening.size();
    return text.substr(start, text.find("```", start) - start);
}

TEST_F(DocExamples, TheExampleLevelPassesTheChecks) {
    AddFile("Levels/Example.prefab", Example("content.md", "## Adding a level"));
    AddFile("Configs/Locations.asset",
            "type: CommonLocationsSettings\n"
            "locationInfos: [{levelInfos: [{name: Example, levelPrefabAsset: Levels/Example}]}]");
    UseShippedAssets();
    Boot();
    EXPECT_TRUE(CheckLevels());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

/// The JSON that follows the line that gives the command.
nlohmann::json SampleReport() {
    const std::string text = ReadFile(DocsFolder() / "playtest.md").value();
    const std::size_t start = text.find("{\"levels\"");
    const std::size_t end = text.find("\n\n", start);
    return nlohmann::json::parse(text.substr(start, end - start));
}

TEST(DocReport, IsWhatTheGoodPlayerWrites) {
    Session session({.Seed = 2});
    Playthrough playthrough(session, {.Kind = PlayerKind::Good});
    playthrough.Play();
    EXPECT_EQ(nlohmann::json::parse(ReportJson(playthrough.Attempts(), 0, playthrough.StateHash())), SampleReport());
}

}  // namespace

}  // namespace throng
