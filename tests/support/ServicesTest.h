/*
 * Sets up the framework's services with analytics that are recorded instead of sent. The fixture's
 * constructor writes configs and manager prefabs, among them an analytics config that names
 * RecordedAnalyticsSettings; those settings create the RecordedAnalytics that receives the events.
 * The recorder stores into a Record held by EngineState, and the fixture reads the same Record, so
 * a test needs no pointer to the recorder. A derived test still has to call Boot itself.
 */
#pragma once

#include "framework/analytics/AnalyticsManager.h"
#include "framework/startup/GameManager.h"
#include "support/CanvasTouch.h"
#include "support/FrameworkTest.h"

namespace throng {

/// Keeps what analytics is sent, an event as its name and its texts: "rate_us idle_show 5".
class RecordedAnalytics : public IAnalyticsImplementation {
public:
    struct Record {
        std::vector<std::string> Events;
        std::vector<AnalyticsAdRevenueInfo> Revenues;
    };

    AnalyticsType Type() const override { return AnalyticsType::Attribution; }
    void SendAdRevenue(const AnalyticsAdRevenueInfo& info) override { EngineState<Record>().Revenues.push_back(info); }

    using IAnalyticsImplementation::SendEvent;
    // Makes one line of the event's name and the values of a few chosen parameters, in the order
    // in which the parameters are iterated. An event "ad" with placement "menu" and a parameter
    // "level" becomes "ad menu": the level is dropped, so tests do not depend on it.
    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) override {
        std::string line = eventName;
        for (const auto& [key, value] : parameters) {
            if (key == "ad_type" || key == "placement" || key == "show_reason" || key.ends_with("result"))
                line += " " + FromData<std::string>(value);
        }
        EngineState<Record>().Events.push_back(line);
    }
};

// The link between data and recorder: the config names this class, and its factory method supplies
// the implementation.
class RecordedAnalyticsSettings : public AnalyticsSettingsBase {
private:
    std::unique_ptr<IAnalyticsImplementation> NewImplementation() const override {
        return std::make_unique<RecordedAnalytics>();
    }
};

/// The shipped screens and SDK stand-ins without the game, and analytics that can be read back.
class ServicesTest : public FrameworkTest {
protected:
    // All of this must be in place before Boot. The prefabs written here take precedence over
    // shipped ones of the same name. AddConfig adds "Recorded" to the configs listed before it, so
    // the GameManager holds all six.
    ServicesTest() {
        UseShippedAssets();
        UseConfigs(
            {"Configs/MusicAudioConfig", "Configs/SfxAudioConfig", "Configs/Toasts", "Configs/Ads", "Configs/Rate"});
        AddConfig("Recorded", "{type: AnalyticsConfig, availableAnalytics: [{type: RecordedAnalyticsSettings}]}");
        AddFile("Prefabs/GameStateManager.prefab", "components: {GameStateManager: {}}");
        AddFile("Prefabs/GameContainer.prefab", "components: {GameContainer: {}}");
        AddFile("Prefabs/ScreensManager.prefab", R"(
            components:
              Canvas: {}
              ScreensManager: {screensFolder: Screens, eventSystem: Events, uiBlockerTemplate: {template: Screens/UiBlocker}}
            children:
              - {name: Events, components: {EventSystem: {}}}
              - {name: BannerBackground, template: Prefabs/BannerBackground})");
    }

    void RegisterTypes(TypeRegistry& types) override {
        FrameworkTest::RegisterTypes(types);
        // Without this, the config's "type: RecordedAnalyticsSettings" could not be resolved.
        types.Add<RecordedAnalyticsSettings>();
    }

    static RecordedAnalytics::Record& Reported() { return EngineState<RecordedAnalytics::Record>(); }
    // Empties the events, so the next call gives just what came later; the recorded revenues stay.
    static std::vector<std::string> TakeEvents() { return std::exchange(Reported().Events, {}); }
};

}  // namespace throng
