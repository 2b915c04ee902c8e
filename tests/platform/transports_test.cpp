/*
 * Runs the HTTP and WebSocket clients against servers on the loopback address, whose scripts
 * decide what the client gets to hear. A request goes through a helper that blocks until its
 * answer comes, while a socket's callbacks are gathered under a lock into a list of events that a
 * test can wait on. The same parameterized cases run once in the clear and once over TLS. The rest
 * cover certificates, refused requests, redirects, limits, time-outs and quitting. Scripts capture
 * a test's locals by reference, so those locals are declared before the server.
 */
#include "platform/transports.hpp"

#include <gmock/gmock.h>

#include <condition_variable>
#include <future>
#include <mutex>

#include "platform/loopback_server.hpp"

namespace orvenda::platform {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using std::chrono::steady_clock;

// Turns the callback interface into a blocking call. The promise is declared before the client and
// so outlives it, which keeps the callback's reference valid until the client is gone. The
// callback must come exactly once: without it get() blocks for good, and a second set_value would
// throw.
HttpResponse Fetch(HttpRequest request, TransportOptions options = {}) {
    std::promise<HttpResponse> response;
    const auto client = MakeHttpClient(std::move(options));
    client->Send(std::move(request), [&](HttpResponse arrived) { response.set_value(std::move(arrived)); });
    return response.get_future().get();
}

void EchoRequest(Peer& peer) {
    peer.Respond("200 OK", peer.ReadRequest());
}

/// Says the request that opened it, then repeats every frame, the closing one too.
void EchoFrames(Peer& peer) {
    // The first frame is the request line alone, cut before its '\r', so a test can see which path
    // and query reached the server.
    const std::string request = peer.Upgrade();
    peer.SendFrame(request.substr(0, request.find('\r')));
    for (Peer::Frame frame; frame.opcode != Peer::kClose;) {
        // The opcode is tested only after the echo, so a close frame is sent back before the loop
        // ends.
        frame = peer.ReadFrame();
        peer.SendFrame(frame.payload, frame.opcode);
    }
}

/// An opened WebSocket, and what it has reported.
class Attempt {
public:
    // The callbacks capture this and write to the lock, the condition and the list. Those members
    // are declared before the socket, so they exist before it is created and are still there while
    // it is destroyed.
    Attempt(WebSocketClient& client, const std::string& url)
        : socket(client.Create(url, {.onOpened = [this] { Note("opened"); },
                                     .onDeclined = [this](int status) { Note("declined " + std::to_string(status)); },
                                     .onError = [this](const std::string&) { Note("error"); },
                                     .onClosed = [this] { Note("closed"); },
                                     .onText = [this](const std::string& text) { Note(text); },
                                     .onBinary = [this] { Note("binary"); }})) {
        // Opening waits for the constructor's body, when the socket member is already set and
        // events may arrive.
        socket->Open();
    }

    // Searches the whole history, so an event noted before the call returns at once. After 15
    // seconds without it the events so far are returned all the same, and the caller's matcher
    // then shows what did happen instead of the test hanging.
    std::vector<std::string> EventsUntil(const std::string& awaited) {
        std::unique_lock lock{_mutex};
        _noted.wait_for(lock, 15s, [&] { return std::ranges::count(_events, awaited) > 0; });
        return _events;
    }

private:
    // Called from the client's callbacks while the test's thread may be waiting, hence the lock
    // around the list.
    void Note(const std::string& event) {
        const std::scoped_lock lock{_mutex};
        _events.push_back(event);
        _noted.notify_all();
    }

    std::mutex _mutex;
    std::condition_variable _noted;
    std::vector<std::string> _events;

public:
    std::unique_ptr<WebSocket> socket;  ///< Last, so that it goes first.
};

class ThreadedLoopback : public TestWithParam<bool> {
protected:
    // Declared first because the two members below are initialized from it. The root file goes
    // into the options in the plain runs too, where no certificate is shown.
    const Certificate own{"IP:127.0.0.1"};
    // A null certificate makes the server speak plain HTTP and WebSocket; the test parameter picks
    // between the two.
    const Certificate* certificate = GetParam() ? &own : nullptr;
    const TransportOptions options{.caFile = own.RootFile(), .maxFrameBytes = 100};
};

INSTANTIATE_TEST_SUITE_P(Transports, ThreadedLoopback, Bool(), [](auto tls) { return tls.param ? "Tls" : "Plain"; });

// The server replies with the raw request as the body, so the matchers below read the very bytes
// that the client wrote: request line, header, blank line and form body.
TEST_P(ThreadedLoopback, RequestsArriveAsTheyWereMade) {
    const LoopbackServer server{EchoRequest, certificate};
    for (const auto& [method, verb] : {std::pair{HttpMethod::Post, "POST"}, {HttpMethod::Put, "PUT"}}) {
        const auto reply = Fetch({method, server.Url("http", "/api/x/"), {{"jwt", "a.b"}}, "k=v"}, options);
        EXPECT_THAT(reply.body, AllOf(StartsWith(verb + std::string{" /api/x/ HTTP/1.1\r\n"}),
                                      HasSubstr("\r\njwt: a.b\r\n"), EndsWith("\r\n\r\nk=v")));
    }
    // With no method named the request goes out as a GET, and the query stays part of the path.
    EXPECT_THAT(Fetch({.url = server.Url("http", "/x/?a=1")}, options).body, StartsWith("GET /x/?a=1 HTTP/1.1\r\n"));
}

TEST_P(ThreadedLoopback, FramesTravelInOrderAndThoseBeforeACloseStillLeave) {
    std::promise<std::string> lastHeard;
    const LoopbackServer server{[&](Peer& peer) {
                                    // "GET /s/?token=a.b " is exactly 18 characters: 4 for the
                                    // verb and its space, 13 for the path with its query, and 1
                                    // for the space after it.
                                    peer.SendFrame(peer.Upgrade().substr(0, 18));
                                    peer.SendFrame(peer.ReadFrame().payload);
                                    // One byte above the maxFrameBytes of 100. This text is absent
                                    // from the expected events, yet the socket stays open and
                                    // later frames still arrive.
                                    peer.SendFrame(std::string(101, 'x'));
                                    peer.SendFrame("\x01", Peer::kBinary);
                                    // Read after the long and the binary frame were sent, so once
                                    // the client hears "two" it has already dealt with both.
                                    peer.SendFrame(peer.ReadFrame().payload);
                                    lastHeard.set_value(peer.ReadFrame().payload);
                                    peer.SendFrame(peer.ReadFrame().payload, Peer::kClose);
                                },
                                certificate};
    const auto client = MakeWebSocketClient(options);
    Attempt attempt{*client, server.Url("ws", "/s/?token=a.b")};
    attempt.EventsUntil("opened");
    attempt.socket->Send("one");
    attempt.socket->Send("two");
    attempt.EventsUntil("two");
    attempt.socket->Send("bye");
    // Closing straight after sending must not discard "bye": the script reads it as a frame of its
    // own before it reads the close.
    attempt.socket->Close();

    ASSERT_THAT(attempt.EventsUntil("closed"),
                ElementsAre("opened", "GET /s/?token=a.b ", "one", "binary", "two", "closed"));
    EXPECT_EQ(lastHeard.get_future().get(), "bye");
    // Sending on a closed socket is reported through onError. The exact list above held no error,
    // so the one awaited here can only be new.
    attempt.socket->Send("too late");
    EXPECT_EQ(attempt.EventsUntil("error").back(), "error");
}

TEST_P(ThreadedLoopback, AnOpeningThatTheServerDeclinesSaysItsStatus) {
    const LoopbackServer server{[](Peer& peer) {
                                    peer.ReadRequest();
                                    peer.Respond("401 Unauthorized", R"({"error":"wrong path or token"})");
                                },
                                certificate};
    const auto client = MakeWebSocketClient(options);
    // A refused opening reports three things in order: the status, a general error, then the
    // close. onOpened is not called.
    EXPECT_THAT(Attempt(*client, server.Url("ws")).EventsUntil("closed"),
                ElementsAre("declined 401", "error", "closed"));
}

TEST(ThreadedTransports, OnlyATrustedCertificateOfTheRightNameIsAccepted) {
    const Certificate byAddress{"IP:127.0.0.1"};
    const Certificate byName{"DNS:localhost"};
    const Certificate foreign{"DNS:elsewhere.example"};
    // Each refused row spoils one thing: the root is absent, the root is another certificate's, or
    // the root fits but the certificate names a different host.
    const struct {
        const char* why;
        const Certificate& shown;
        std::string trusted, host;
        bool accepted;
    } cases[] = {
        {"right name", byName, byName.RootFile(), "localhost", true},
        {"no root", byAddress, "", "127.0.0.1", false},
        {"another root", byAddress, foreign.RootFile(), "127.0.0.1", false},
        {"wrong name", foreign, foreign.RootFile(), "localhost", false},
        {"wrong address", foreign, foreign.RootFile(), "127.0.0.1", false},
    };
    for (const auto& [why, shown, trusted, host, accepted] : cases) {
        SCOPED_TRACE(why);
        const LoopbackServer web{EchoRequest, &shown};
        // A failed handshake leaves the status at 0, as there was no HTTP answer to take one from.
        EXPECT_EQ(Fetch({.url = web.Url("http", "/", host)}, {.caFile = trusted}).status, accepted ? 200 : 0);

        const LoopbackServer sockets{EchoFrames, &shown};
        const auto client = MakeWebSocketClient({.caFile = trusted});
        Attempt attempt{*client, sockets.Url("ws", "/", host)};
        // Only the first event matters. A refused socket must start with the error and must not
        // report an opening before it.
        EXPECT_EQ(attempt.EventsUntil(accepted ? "opened" : "closed").at(0), accepted ? "opened" : "error");
    }
}

TEST(ThreadedTransports, UnsafeRequestsAreNotSent) {
    const LoopbackServer server{EchoRequest};
    // Written out as it stands, the line break in this value would end the header and start a
    // second one, "Admin: 1". The next request tries the same through its URL.
    EXPECT_TRUE(Fetch({.url = server.Url("http"), .headers = {{"jwt", "a\r\nAdmin: 1"}}}).Failed());
    EXPECT_TRUE(Fetch({.url = server.Url("http", "/ HTTP/1.1\r\nAdmin: 1")}).Failed());
    EXPECT_TRUE(Fetch({.url = "file:///etc/passwd"}).Failed());
    // This address reaches the server too, but is not one of loopback.
    const auto client = MakeWebSocketClient();
    EXPECT_THAT(Attempt(*client, server.Url("ws", "/", "0.0.0.0")).EventsUntil("closed"),
                ElementsAre("error", "closed"));
    // Failed() alone could also mean that the server turned the request down. A count of zero
    // shows that none of them got that far.
    EXPECT_EQ(server.Served(), 0);
}

TEST(ThreadedTransports, OnlyABareGetFollowsARedirectAndOnlyOnTheWeb) {
    const LoopbackServer elsewhere{EchoRequest};
    const LoopbackServer server{[&](Peer& peer) {
        const bool toFile = peer.ReadRequest().starts_with("GET /file");
        // The status text carries a line break, so the Location header travels along inside it. A
        // path starting with /file is sent to a local file, any other to the second server.
        peer.Respond("307 Moved\r\nLocation: " + (toFile ? "file:///etc/passwd" : elsewhere.Url("http")));
    }};
    // A request with a body or with its own header must not be repeated elsewhere, since the token
    // in it would go along.
    EXPECT_TRUE(Fetch({HttpMethod::Post, server.Url("http"), {}, "access_token=x"}).Failed());
    EXPECT_TRUE(Fetch({.url = server.Url("http"), .headers = {{"jwt", "x"}}}).Failed());
    EXPECT_TRUE(Fetch({.url = server.Url("http", "/file")}).Failed());
    // Checked before the last fetch, which is the one that is allowed to reach the second server.
    EXPECT_EQ(elsewhere.Served(), 0);
    EXPECT_EQ(Fetch({.url = server.Url("http")}).status, 200);
}

TEST(ThreadedTransports, ARequestFailsPastItsLimits) {
    const LoopbackServer talkative{EchoRequest};
    // The echoed request line alone is longer than 10 bytes, so any answer of this server passes
    // the limit.
    EXPECT_EQ(Fetch({.url = talkative.Url("http")}, {.maxReplyBytes = 10}).error, "The reply is too long");
    const LoopbackServer silent{&Peer::StaySilent};
    EXPECT_THAT(Fetch({.url = silent.Url("http"), .timeout = 50ms}).error, HasSubstr("Timeout"));
}

TEST(ThreadedTransports, AReplyThatTricklesInEndsAtItsTimeOutOrTheClientsLimit) {
    // Ten bytes a second are far above the stall limit, and the whole reply would take half a minute.
    const LoopbackServer trickling{[](Peer& peer) {
        peer.ReadRequest();
        peer.Trickle("200 OK", std::string(200, 'a'), 100ms);
    }};
    // The same slow reply is ended once by the request's own timeout and once by the client's
    // transferLimit, with the request left at its default.
    const std::pair<HttpRequest, TransportOptions> cases[] = {
        {{.url = trickling.Url("http"), .timeout = 600ms}, {}},
        {{.url = trickling.Url("http")}, {.transferLimit = 600ms}},
    };
    for (const auto& [request, options] : cases) {
        const auto start = steady_clock::now();
        const HttpResponse response = Fetch(request, options);
        EXPECT_THAT(response.error, HasSubstr("Timeout"));
        EXPECT_EQ(response.status, 0) << "the status line came, but not the reply";
        // The 200 bytes of the body alone need 20 seconds at 100 ms each, so ending within 5 shows
        // that the transfer was cut short.
        EXPECT_LT(steady_clock::now() - start, 5s);
    }
}

TEST(ThreadedTransports, ASilentLinkIsClosedAndTheNextAttemptWaits) {
    const LoopbackServer mute{&Peer::StaySilent};
    const LoopbackServer fallsSilent{[](Peer& peer) {
        peer.Upgrade();
        peer.StaySilent();
    }};
    const auto client = MakeWebSocketClient({.silenceLimit = 300ms, .retryPause = 500ms});
    const auto start = steady_clock::now();
    // The upgrade is not answered here, so silence ends the attempt before any "opened". The next
    // server does upgrade and falls silent afterwards.
    EXPECT_THAT(Attempt(*client, mute.Url("ws")).EventsUntil("closed"), ElementsAre("error", "closed"));
    EXPECT_THAT(Attempt(*client, fallsSilent.Url("ws")).EventsUntil("closed"),
                ElementsAre("opened", "error", "closed"));
    // Both attempts share one client, so the pause after the first delays the second: 300 ms of
    // silence, 500 ms of pause and 300 ms of silence make at least 1.1 seconds.
    EXPECT_GE(steady_clock::now() - start, 300ms + 500ms + 300ms);
}

TEST(ThreadedTransports, QuittingWaitsForNoServer) {
    const LoopbackServer silent{&Peer::StaySilent};
    auto http = MakeHttpClient();
    auto sockets = MakeWebSocketClient();
    http->Send({.url = silent.Url("http")}, [](const HttpResponse&) { ADD_FAILURE() << "Answered after quitting"; });
    auto attempt = std::make_unique<Attempt>(*sockets, silent.Url("ws"));
    while (silent.Served() < 2) std::this_thread::sleep_for(1ms);

    const auto start = steady_clock::now();
    // The socket goes before the client that created it. No answer will come from the server, so a
    // destructor that waited for one would overrun the 2 seconds.
    attempt.reset();
    sockets.reset();
    http.reset();
    EXPECT_LT(steady_clock::now() - start, 2s);
}

}  // namespace
}  // namespace orvenda::platform
