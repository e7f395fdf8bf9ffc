#pragma once

#include "framework/economy/currencies/Currencies.h"
#include "framework/ui/screens/ScreensManager.h"
#include "support/CanvasTouch.h"
#include "support/FrameworkTest.h"

namespace throng {

/// Plays one of the reward samples, whose data a test may replace.
class RewardSampleTest : public FrameworkTest {
protected:
    explicit RewardSampleTest(std::string scene) : _scene(std::move(scene)) {
        UseShippedAssets();
        AddFile("Prefabs/GameStateManager.prefab", "components: {GameStateManager: {}}");
        AddFile("Prefabs/GameContainer.prefab", "components: {GameContainer: {}}");
    }

    void Open() {
        Boot();
        LoadSample();
    }

    /// Kills the game, and opens the sample again.
    void Reopen() {
        Restart();
        LoadSample();
    }

    void TapAndWait(std::string_view name, float seconds = 0.5f) {
        TapObject(name);
        RunSeconds(seconds);
    }

    /// Watches the video that has just started to its end, or closes it early.
    void EndVideo(bool isWatched) {
        RunSeconds(isWatched ? 3.3f : 1);
        if (!isWatched)
            TapAndWait("RewardedAd/CloseAd", 0.2f);
    }

    static float Coins() { return MainMoneyHandler::Instance().Balance(); }

private:
    void LoadSample() {
        ASSERT_TRUE(Scenes().Load(_scene));
        RunSeconds(0.7f);
    }

    std::string _scene;
};

}  // namespace throng
