/*
 * Sends events through the analytics manager with several services configured, then reads what
 * arrived in the journal file and in the log. The fixture writes the configuration and boots; the
 * tests send, flush by a pause or by force, and parse the journal line by line. Echo sends an
 * event of its own while it is receiving one, which tests nested sends. The last two tests deal
 * with the journal as a file: its size limit and what may already stand at its path.
 */
#include "engine/base/Text.h"
#include "engine/data/Formats.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/analytics/adapters/AttributionAnalytics.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/FrameworkTest.h"

#include <sys/stat.h>

namespace throng {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Answers each event with one of its own, for the log.
class Echo : public IAnalyticsImplementation {
    using IAnalyticsImplementation::SendEvent;

    AnalyticsType Type() const override { return AnalyticsType::ReservedService; }
    // Calls back into the manager while that is still handing out the first event. The mask names
    // Editor and not this service's own type, so the echo does not come back here and repeat
    // without end.
    void SendEvent(const std::string&) override {
        AnalyticsManager::Instance().SendEvent("echo", AnalyticsType::Editor);
    }
};

class EchoSettings : public AnalyticsSettingsBase {
    std::unique_ptr<IAnalyticsImplementation> NewImplementation() const override { return std::make_unique<Echo>(); }
};

class Analytics : public FrameworkTest {
protected:
    Analytics() {
        AddFile("Events.prefab", "components: {LocalEventAnalyticsSdk: }");
        AddFile("Attribution.prefab",
                "components: {LocalAttributionSdk: {deepLink: gift}, AttributionAnalytics: {sdk: .}}");
        // Both keys contain "hush", so one search of the log and the journal finds either of them
        // if it leaks.
        AddConfig("EventKeys", "{type: EventAnalyticsConfig, apiKey: hush-events}");
        AddConfig("AttributionKeys", "{type: AttributionAnalyticsConfig, attributionDevKey: hush-attribution}");
        AddConfig("Analytics", R"(
            type: AnalyticsConfig
            availableAnalytics:
              - {type: EditorAnalyticsSettings}
              - {type: EchoSettings}
              - {type: EventAnalyticsSettings, sdkTemplate: Events}
              - {type: AttributionAnalyticsSettings, receiverTemplate: Attribution}
              - {type: SocialAnalyticsSettings, sdk: {type: LocalSocialSdk}}
            )");
        Boot();
    }

    void RegisterTypes(TypeRegistry& types) override {
        FrameworkTest::RegisterTypes(types);
        // The configuration names EchoSettings by its type, so the type has to be known before
        // Boot reads it.
        types.Add<EchoSettings>();
    }

    // A journal that does not exist reads as an empty one.
    std::string Journal() const { return ReadFile(SaveFolder() / AnalyticsJournal::FileName).value_or(""); }

    // Each line must be a JSON object with an event, so a line that was cut in two fails here as
    // well. The text stays in a local for as long as the loop's views are in use.
    std::vector<std::string> JournalEvents() const {
        std::vector<std::string> events;
        const std::string journal = Journal();
        for (const std::string_view line : Split(Trim(journal), '\n'))
            events.push_back(ParseJson(line).At("event").AsText());
        return events;
    }
};

TEST_F(Analytics, EachServiceGetsWhatItsMaskSelectsAndAPauseFlushes) {
    std::string deepLink;
    // Subscribed before the manager is first asked for, so that a link fetched while the services
    // start is not missed.
    AttributionAnalytics::OnDeepLinkFetch() += Unowned([&](const std::string& value) { deepLink = value; });
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    RunFrames(2);

    analytics.SendEvent("played", AnalyticsType::CustomEvents);
    analytics.SendEvent("logged", {{"count", 2}}, AnalyticsType::Editor);
    analytics.SendAdRevenue({.Currency = "USD", .Value = 0.01});
    Engine::Current().SetPaused(true);

    // The exact list also shows that "logged", meant for the editor, stayed out of the journal.
    // The revenue stands before "played" although it was sent after it, so this order is not the
    // order of the calls.
    EXPECT_THAT(JournalEvents(), ElementsAre("activate_app", "ad_revenue", "played"));
    EXPECT_THAT(LogLines(), testing::Contains(HasSubstr("logged</color>\n<color=cyan>count : 2")));
    EXPECT_EQ(deepLink, "gift");
    EXPECT_THAT(LogLines(), testing::Each(testing::Not(HasSubstr("hush"))));
    EXPECT_THAT(Journal(), testing::Not(HasSubstr("hush")));
}

TEST_F(Analytics, AnEventSentDuringASendDoesNotDisturbTheOuterOne) {
    // The mask selects both Echo and the event service, so the nested send happens while the outer
    // event is being handed out. The outer one must still reach the journal, and just once.
    AnalyticsManager::Instance().SendEvent("outer", AnalyticsType::ReservedService | AnalyticsType::EventService);
    AnalyticsManager::Instance().ForceSendAllEvents();

    EXPECT_THAT(JournalEvents(), ElementsAre("outer"));
    EXPECT_THAT(LogLines(), testing::Contains(HasSubstr("echo")));
}

TEST_F(Analytics, AnAdapterWithTheWrongSettingsSaysSoAndStaysInert) {
    AttributionAnalyticsImplementation adapter;
    // These settings are of another adapter's type. Initialize has to report that once, and the
    // later call must then neither report again nor write.
    adapter.Settings = Assets().Create<EchoSettings>();
    adapter.Initialize();
    adapter.SendAdRevenue({.Value = 1});

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is not AttributionAnalyticsSettings")));
    EXPECT_EQ(Journal(), "");
}

TEST_F(Analytics, TheJournalDropsItsOldestWholeLinesAtItsLimit) {
    // The padding alone comes to 200 * 5000, a million bytes, which forces old lines out.
    for (int i = 0; i < 200; ++i)
        AnalyticsManager::Instance().SendEvent(std::to_string(i), {{"padding", std::string(5000, 'x')}},
                                               AnalyticsType::CustomEvents);

    EXPECT_LE(Journal().size(), AnalyticsJournal::MaximumBytes);
    // JournalEvents parses each line that is left, so this also shows that no line was cut in the
    // middle, and that the newest one was kept.
    EXPECT_EQ(JournalEvents().back(), "199");
}

TEST_F(Analytics, AJournalThatIsNoRegularFileOfItsOwnIsSetAsideAndNothingOutsideIsTouched) {
    namespace fs = std::filesystem;
    const TemporaryFolder outside;
    const fs::path target = outside.Path() / "diary";
    // Large and of one repeated letter, so that a write, a truncation or a trim that followed a
    // link would show in the comparison.
    const std::string outsideText = std::string(5 << 20, 'o') + "\n";
    const fs::path journal = SaveFolder() / AnalyticsJournal::FileName;
    const fs::path draft = SaveFolder() / (std::string(AnalyticsJournal::FileName) + ".tmp");
    const std::string longLine = "{\"event\": \"old\"}" + std::string(100, ' ') + "\n";
    std::string overBound;
    while (overBound.size() < 4 * AnalyticsJournal::MaximumBytes)
        overBound += longLine;
    // Each entry prepares what the next start finds at the journal's path or at its draft's.
    // Opening a pipe with nobody at the other end can block, and writing through a link would
    // change the file outside.
    const std::vector<std::pair<std::string_view, std::function<void()>>> entries{
        {"a pipe", [&] { mkfifo(journal.c_str(), 0600); }},
        {"a link to an outside file", [&] { fs::create_symlink(target, journal); }},
        {"a folder", [&] { fs::create_directories(journal / "inside"); }},
        {"far over its bound, with a link as its draft",
         [&] {
             WriteFile(journal, overBound);
             fs::create_symlink(target, draft);
         }},
        {"just under its bound, with a link as its draft",
         [&] {
             // Rounds down to whole lines and leaves between 10 and 126 bytes free, as a line is
             // 117 bytes long. The journal is thus valid but almost full when the next event
             // comes.
             const std::size_t lines = (AnalyticsJournal::MaximumBytes - 10) / longLine.size();
             WriteFile(journal, overBound.substr(0, lines * longLine.size()));
             fs::create_symlink(target, draft);
         }},
    };
    for (const auto& [entry, make] : entries) {
        SCOPED_TRACE(entry);
        WriteFile(target, outsideText);
        // Clears what the previous round left. remove_all deletes a link itself and not the file
        // it points to.
        for (const fs::path& path : {journal, draft})
            fs::remove_all(path);
        // The entry has to stand before Restart, so that the new run meets it from the start.
        make();
        Restart();
        AnalyticsManager::Instance().SendEvent("after", {}, AnalyticsType::CustomEvents);
        Engine::Current().SetPaused(true);

        EXPECT_EQ(ReadFile(target), outsideText);
        // symlink_status looks at the path itself, so a link to a regular file would not pass for
        // one.
        ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(journal)));
        EXPECT_LE(Journal().size(), AnalyticsJournal::MaximumBytes);
        ASSERT_FALSE(JournalEvents().empty());
        EXPECT_EQ(JournalEvents().back(), "after");
        // Asked without following links for the same reason: a link left in the draft's place
        // would count as existing.
        EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
    }
}

}  // namespace

}  // namespace throng
