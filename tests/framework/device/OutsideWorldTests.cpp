/*
 * Tests the framework's dealings with the world outside the game: a remote location lookup, deep
 * links and links to social pages. The simulated device supplies the web pages and the network
 * state, and records requested addresses and opened links, so the tests check both the answers and
 * the traffic. Web replies arrive only as frames run, which lets a test tell a pending answer from
 * an immediate one.
 */
#include "framework/device/links/DeepLinkHandler.h"
#include "framework/device/links/DeepLinkImplementation.h"
#include "framework/device/links/SocialManager.h"
#include "framework/device/remote/LocationRemoteSettings.h"
#include "framework/device/remote/RemoteUtils.h"
#include "support/FrameworkTest.h"

namespace throng {

namespace {

using testing::ElementsAre;

constexpr const char* GeoUri = "https://example.org/geo";

struct CountingLink : DeepLinkImplementation {
    int Count = 0;

    // Only counts, so a test can see which of several links with the same key was chosen.
    void Apply() override { ++Count; }
};

class OutsideWorldTest : public FrameworkTest {
protected:
    void RegisterTypes(TypeRegistry& types) override {
        FrameworkTest::RegisterTypes(types);
        types.Add<CountingLink>();
    }

    // The asset and the reply are put in place before the engine starts. The doubled braces are
    // literal ones for fmt; only the address is filled in. The default is a failed lookup in
    // "Nowhere", which no successful reply in these tests contains.
    void BootWithGeoReply(HttpReply reply) {
        AddFile("Geo.asset", fmt::format(R"({{type: LocationRemoteSettings, uri: "{}",
                                             defaultValue: {{status: fail, country: Nowhere}}}})",
                                         GeoUri));
        TestDevice().WebPages[GeoUri] = std::move(reply);
        Boot();
    }

    void Locate() {
        RemoteUtils::GetRemoteInfo(*Assets().Load<LocationRemoteSettings>("Geo"),
                                   Unowned([this](const GeoDataInfo& info) { Answers.push_back(info.ToString()); }));
    }

    std::vector<std::string> Answers;
};

TEST_F(OutsideWorldTest, AnAddressIsFetchedOnceAndOnlyWithANetwork) {
    BootWithGeoReply({200, R"({"status": "success", "country": "France", "city": "Lyon"})"});
    const std::string france = "Country: France, Success: True";

    TestDevice().HasNetwork = false;
    Locate();
    // Without a network the default is given at once, and the request list at the end shows that
    // no request went out for it.
    EXPECT_THAT(std::exchange(Answers, {}), ElementsAre("Country: Nowhere, Success: False"));

    TestDevice().HasNetwork = true;
    // The first to ask for the address has a callback that throws. Its error is reported, but the
    // one waiting behind it must still get the answer.
    RemoteManager::Instance().GetRemoteInfo(GeoUri, Unowned([] { throw std::runtime_error("broken"); }));
    Locate();
    // Proves that the second caller is waiting for the reply and was not handed the default.
    EXPECT_TRUE(Answers.empty());
    RunFrames(2);
    // Asked after the reply came in: the second answer is there without another frame, from what
    // was kept, so the address was requested once for three callers.
    Locate();
    EXPECT_THAT(Answers, ElementsAre(france, france));
    EXPECT_THAT(TestDevice().RequestedUrls, ElementsAre(GeoUri));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("broken")));
}

// Each parameter is an HTTP status with a body, and every pair must lead to the default from the
// asset.
class BadReplyTest : public OutsideWorldTest, public testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(BadReplyTest, GivesTheDefault) {
    BootWithGeoReply({GetParam().first, GetParam().second});
    Locate();
    RunFrames(2);
    EXPECT_THAT(Answers, ElementsAre("Country: Nowhere, Success: False"));
}

// The first body would be fine but for its status of 500. The others fail step by step later: no
// reply, text that is not JSON, JSON that is not an object, an object without a status, and a
// status of the wrong type.
INSTANTIATE_TEST_SUITE_P(Replies, BadReplyTest,
                         testing::ValuesIn<std::vector<BadReplyTest::ParamType>>({
                             {500, R"({"status": "success", "country": "France"})"},
                             {0, ""},
                             {200, "<html>Sign in</html>"},
                             {200, "null"},
                             {200, "[1]"},
                             {200, "{}"},
                             {200, R"({"status": {}})"},
                         }));

TEST_F(OutsideWorldTest, ADeepLinkAppliesTheFirstActionWithItsKey) {
    AddFile("Prefabs/DeepLinkHandler.prefab", "components: {DeepLinkHandler: {implementations: [First, Second]}}");
    AddFile("First.asset", "{type: CountingLink, key: gift}");
    AddFile("Second.asset", "{type: CountingLink, key: gift}");
    Boot();

    DeepLinkHandler::Instance()->HandleDeepLink("gift");
    // Keys are compared with regard to case, so this matches nothing and the first link's count
    // stays at 1.
    DeepLinkHandler::Instance()->HandleDeepLink("Gift");
    EXPECT_EQ(Assets().Load<CountingLink>("First")->Count, 1);
    EXPECT_EQ(Assets().Load<CountingLink>("Second")->Count, 0);
}

TEST_F(OutsideWorldTest, OnlyTheFirstPageOfANetworkOpens) {
    AddConfig("Social", R"(
        type: SocialConfig
        socialUrls:
          - {urlType: Facebook, urlConfig: {link: {ios: "https://example.org/0"}}}
          - {urlType: Instagram, urlConfig: {link: {android: "https://example.org/1"}}}
          - {urlType: Instagram, urlConfig: {link: {android: "https://example.org/2"}}})");
    Boot();

    for (const auto type : {SocialUrlType::Facebook, SocialUrlType::Instagram, SocialUrlType::Twitter})
        SocialManager::Instance().OpenUrl(type);
    // Facebook has a link for iOS only and Twitter has no entry, so neither opens anything. Of the
    // two Instagram entries the earlier one wins.
    EXPECT_THAT(TestDevice().OpenedLinks, ElementsAre("https://example.org/1"));
}

}  // namespace

}  // namespace throng
