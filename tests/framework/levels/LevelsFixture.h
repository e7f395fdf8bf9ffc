/*
 * Supplies the prefabs, configs and helpers shared by the level, game state and time tests. The
 * constructor only writes files, so a test can add or replace some before it calls Boot().
 * Levels() and Statistics() reach the running managers, and Reported() reads back what the
 * analytics side wrote to its journal.
 */
#pragma once

#include "engine/base/Text.h"
#include "engine/data/Formats.h"
#include "framework/levels/CommonLevelsManager.h"
#include "framework/levels/statistics/StatisticsManager.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/FrameworkTest.h"

namespace throng {

/// One tutorial level, then a loop of two locations, reporting to the event-analytics stand-in.
class LevelsFixture : public FrameworkTest {
protected:
    LevelsFixture() {
        AddFile("Prefabs/GameContainer.prefab", "components: {GameContainer: }");
        AddFile("Prefabs/GameStateManager.prefab", "components: {GameStateManager: }");
        AddFile("Reporter.prefab", "components: {LocalEventAnalyticsSdk: }");
        AddConfig("EventAnalytics", "{type: EventAnalyticsConfig, apiKey: secret-key}");
        AddConfig("Analytics", R"(
            type: AnalyticsConfig
            availableAnalytics: [{type: EventAnalyticsSettings, sdkTemplate: Reporter}]
            )");
        // Plain carries a camera rig and leaves level type and difficulty at their defaults, while
        // Treasure is an easy bonus level without a camera.
        AddFile("Plain.prefab", R"(
            components: {CommonLevel: {cameraController: Rig}}
            children:
              - name: Rig
                components:
                  CameraController: {cameraInfos: [{type: Shop}]}
            )");
        AddFile("Treasure.prefab", "components: {CommonLevel: {levelType: Bonus, levelDifficulty: easy}}");
        // The second normal location has no levels, so moving on from Gold has to pass over it to
        // reach Snow.
        AddConfig("Locations", R"(
            type: CommonLocationsSettings
            useAnotherCounterForBonusLevel: true
            tutorialLocationInfos:
              - levelInfos: [{name: Intro, levelPrefabAsset: Plain}]
            locationInfos:
              - levelInfos: [{name: Meadow, levelPrefabAsset: Plain}, {name: Gold, levelPrefabAsset: Treasure}]
              - levelInfos: []
              - levelInfos: [{name: Snow, levelPrefabAsset: Plain}]
            )");
    }

    static CommonLevelsManager& Levels() { return *CommonLevelsManager::Instance(); }
    static StatisticsManager& Statistics() { return StatisticsManager::Instance(); }

    /// The parameters of every event of that name so far, as JSON.
    std::vector<std::string> Reported(std::string_view event) const {
        std::vector<std::string> found;
        // Before anything has been reported there may be no journal, and the result is then an
        // empty list. The journal is read from the save folder, so events from before a Restart()
        // are found too.
        const std::string journal = ReadFile(SaveFolder() / AnalyticsJournal::FileName).value_or("");
        for (const std::string_view line : Split(journal, '\n')) {
            // A line break at the end of the journal leaves an empty last piece, which must not
            // reach the JSON parser.
            if (!line.empty() && ParseJson(line).At("event").AsText() == event)
                found.push_back(ToJson(ParseJson(line).At("parameters")));
        }
        return found;
    }
};

}  // namespace throng
