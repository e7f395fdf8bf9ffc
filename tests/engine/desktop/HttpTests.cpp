/*
 * Fetches pages from small servers on the loopback interface and checks which answers count as
 * replies and which as failures. Each server runs its own thread for a single connection, while
 * Fetch plays the game's part and calls BeginFrame until the reply arrives. A failure shows as
 * status 0 with an error text.
 */
#include "engine/base/Files.h"
#include "engine/desktop/DesktopDevice.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace throng {

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// Answers one request on the loopback interface with the given bytes.
class OneShotServer {
public:
    // What follows the answer: the connection is closed, or it stays open and nothing more is
    // sent.
    enum class Then { HangUp, FallSilent };

    explicit OneShotServer(std::string answer, Then then = Then::HangUp) {
        // The port stays zero, so the system picks a free one, and getsockname reads it back for
        // the Url.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        // Listening begins before the thread starts, so a client can connect even if accept has
        // not been reached yet.
        listen(_listener, 1);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        Url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        _thread = std::thread([=, this] { Serve(answer, then); });
    }

    ~OneShotServer() {
        // Wakes the thread if it still waits in accept because no request came. Without this, join
        // would never return.
        shutdown(_listener, SHUT_RDWR);
        _thread.join();
        close(_listener);
    }

    std::string Url;

private:
    void Serve(const std::string& answer, Then then) const {
        const int client = accept(_listener, nullptr, nullptr);
        if (client < 0)
            return;
        char request[4096];
        recv(client, request, sizeof request, 0);
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        // This wait ends when the client gives up and closes its side.
        if (then == Then::FallSilent)
            recv(client, request, sizeof request, 0);
        close(client);
    }

    int _listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread _thread;
};

HttpReply Fetch(const std::string& url, HttpLimits limits = {}) {
    // Keeps a proxy named in the environment from taking these requests.
    setenv("no_proxy", "127.0.0.1", /*replace=*/1);
    const TemporaryFolder saves;
    DesktopDevice device(saves.Path());
    std::vector<HttpReply> replies;
    device.HttpGet(url, Unowned([&](const HttpReply& reply) { replies.push_back(reply); }), limits);
    // The reply is handed over by BeginFrame, not from within HttpGet.
    EXPECT_TRUE(replies.empty());
    while (replies.empty()) {
        device.BeginFrame(0);
        std::this_thread::sleep_for(1ms);
    }
    // One more frame shows that the reply is not given a second time.
    device.BeginFrame(0);
    EXPECT_EQ(replies.size(), 1u);
    return replies.front();
}

TEST(Http, GivesTheStatusAndBodyOfAWholeAnswer) {
    const OneShotServer page("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");
    const OneShotServer redirect(fmt::format("HTTP/1.1 302 Found\r\nLocation: {}\r\n\r\n", page.Url));
    // The body is exactly the 5 bytes allowed, so the limit itself still passes.
    const HttpReply reply = Fetch(redirect.Url, {.Bytes = 5});
    EXPECT_TRUE(reply.IsSuccess());
    EXPECT_EQ(reply.Body, "hello");
    EXPECT_EQ(Fetch(OneShotServer("HTTP/1.1 503 Busy\r\n\r\n").Url).Status, 503);
}

TEST(Http, GivesUpOnAServerThatIsTooSlow) {
    const OneShotServer server("HTTP/1.1 200 OK\r\n\r\nhal", OneShotServer::Then::FallSilent);
    const HttpReply reply = Fetch(server.Url, {.Seconds = 0.1f});
    EXPECT_EQ(reply.Status, 0);
    EXPECT_THAT(reply.Error, HasSubstr("Timeout"));
}

TEST(Http, GivesUpOnAnAnswerThatIsTooLarge) {
    // No length is announced, so the excess shows only as the bytes arrive.
    const OneShotServer server("HTTP/1.1 200 OK\r\n\r\n" + std::string(200'000, 'x'));
    const HttpReply reply = Fetch(server.Url, {.Bytes = 50'000});
    EXPECT_EQ(reply.Status, 0);
    EXPECT_THAT(reply.Error, HasSubstr("too large"));
}

TEST(Http, BrokenAnswersAndOtherProtocolsAreFailures) {
    const auto expectFailure = [](const std::string& url) {
        const HttpReply reply = Fetch(url);
        EXPECT_EQ(reply.Status, 0) << url;
        EXPECT_EQ(reply.Body, "");
        EXPECT_NE(reply.Error, "");
    };
    for (const char* answer : {"", "nonsense", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut",
                               "HTTP/1.1 302 Found\r\nLocation: file:///etc/hosts\r\n\r\n"})
        expectFailure(OneShotServer(answer).Url);
    // The temporary server is gone at the end of this statement, so nothing listens on its port
    // afterwards.
    const std::string closedPort = OneShotServer("").Url;
    for (const std::string& url : {closedPort, {"file:///etc/hosts"}, {""}})
        expectFailure(url);
}

}  // namespace

}  // namespace throng
