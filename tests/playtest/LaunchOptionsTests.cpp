/*
 * Checks where a scene keeps its saves: the two listed game scenes get the given folder itself,
 * the others a subfolder of it.
 */
#include "app/LaunchOptions.h"

#include <gtest/gtest.h>

namespace throng {

TEST(LaunchOptions, OnlyTheGamesOwnScenesUseThePlayersSaves) {
    // Slashes in the scene's name become dashes, so "../.." gives one folder, "scene-..-..",
    // inside "saves" instead of a path that climbs out of it.
    const std::pair<const char*, const char*> cases[] = {{"Scenes/Loading", "saves"},
                                                         {"Scenes/Main", "saves"},
                                                         {"Demo", "saves/scene-Demo"},
                                                         {"Samples/Wheel", "saves/scene-Samples-Wheel"},
                                                         {"../..", "saves/scene-..-.."}};
    for (const auto& [scene, folder] : cases)
        EXPECT_EQ(LaunchOptions{.Scene = scene}.SceneSaveFolder("saves"), folder);
}

}  // namespace throng
