/*
 * Carries requests and socket frames between a client and the server as callbacks queued by their
 * simulated arrival time. HTTP traffic, refusals and local errors wait in `_inFlight`, and what
 * travels along a socket waits in `_onWires`; `Step` moves the clock and runs whatever has fallen
 * due. The client objects only put work in these queues, so their callbacks run inside `Step`. A
 * socket's state lives in a shared `Wire`, which lets queued arrivals outlast the `Socket` that
 * caused them.
 */
#include "harness/standin_link.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvenda::harness {
namespace {

using namespace std::chrono_literals;
using standin::Duration;
using State = platform::WebSocket::State;

// Milliseconds, to which the link's clock adds its own seconds.
constexpr standin::Time kStart{1'780'315'200'000};
/// A long step is taken in slices, so that the server's pauses follow each other as they would in real time.
constexpr double kLongestSlice = 0.05;
/// As the real transport does, so that a client that reconnects at once does not spin.
constexpr Duration kRefusalTime = 500ms;
constexpr const char* kUnreachable = "Couldn't connect to server";
/// What the program's front answers an opening with a token that the server does not know.
constexpr int kUnknownToken = 401;
constexpr const char* kDeclined = "The WebSocket handshake was declined by the remote peer";

struct Address {
    std::string host;
    std::string target;
};

Address Split(const std::string& url) {
    const auto scheme = url.find("://");
    const auto host = scheme == std::string::npos ? 0 : scheme + 3;
    // Without a slash after the host, `find` gives npos, which `min` turns into the end of the
    // string, so the target comes out empty.
    const auto path = std::min(url.find('/', host), url.size());
    return {url.substr(host, path - host), url.substr(path)};
}

const char* NameOf(platform::HttpMethod method) {
    return method == platform::HttpMethod::Get ? "GET" : method == platform::HttpMethod::Put ? "PUT" : "POST";
}

}  // namespace

class StandinLink::Http final : public platform::HttpClient {
public:
    explicit Http(StandinLink& link) : _link(link) {}

    void Send(platform::HttpRequest request, std::function<void(platform::HttpResponse)> onDone) override {
        // The request takes one delay to reach the server. A weak pointer goes along, so a client
        // destroyed in the meantime hears nothing, though the server still handles the request.
        _link.After(_link.delay, [&link = _link, alive = std::weak_ptr{_alive}, request, onDone] {
            Duration wait = link.delay;
            for (const auto& [endpoint, more] : link.replyDelays) {
                // This matches anywhere in the URL, so the entries "a" and "a/b" both apply to
                // "/api/a/b" and their delays add up.
                if (request.url.find("/api/" + endpoint) != std::string::npos) wait += more;
            }
            platform::HttpResponse response = Ask(link, request);
            // The time-out counts from the sending, of which one delay has already gone. With a
            // delay of 100 ms, 400 ms more for the endpoint and a time-out of 300 ms, the whole
            // trip would take 600 ms, so the wait becomes 200 ms and the failure arrives at 300
            // ms.
            if (request.timeout > 0ms && link.delay + wait > request.timeout) {
                wait = request.timeout - link.delay;
                response = {.error = "Timeout was reached"};
            }
            link.After(wait, [alive, onDone, response] {
                if (!alive.expired()) onDone(response);
            });
        });
    }

private:
    static platform::HttpResponse Ask(StandinLink& link, const platform::HttpRequest& request) {
        // Tested when the request arrives, so one sent before the server went down can still fail.
        if (link._isDown) return {.error = kUnreachable};
        const Address address = Split(request.url);
        standin::HttpRequest asked{NameOf(request.method), address.target, {{"Host", address.host}}, request.body};
        for (const auto& header : request.headers) asked.headers[header.name] = header.value;
        standin::HttpReply reply = link.server.Handle(asked);
        if (link.tamperWithReplies) link.tamperWithReplies(reply.body);
        return {reply.status, std::move(reply.body)};
    }

    StandinLink& _link;
    const std::shared_ptr<bool> _alive = std::make_shared<bool>();
};

/// One socket's state, which what is still on its way keeps alive.
struct StandinLink::Wire {
    platform::WebSocketEvents events;
    bool isHeard = true;  ///< The client's socket still exists.
    State state = State::New;
    int serverSocket = 0;
    // One value for both directions; `AlongWire` keeps it from going backwards.
    standin::Time lastArrival{};

    void End(const char* error = nullptr) {
        // The wire counts as closed before any callback runs, so a second `End` does nothing and
        // `onClosed` comes at most once.
        if (std::exchange(state, State::Closed) == State::Closed) return;
        if (isHeard && error) events.onError(error);
        // `isHeard` is read afresh, because the error callback may have destroyed the socket.
        if (isHeard) events.onClosed();
    }

    void Decline(int status) {
        if (state == State::Closed) return;
        if (isHeard) events.onDeclined(status);
        End(kDeclined);
    }
};

class StandinLink::Socket final : public platform::WebSocket {
public:
    Socket(StandinLink& link, std::string url, platform::WebSocketEvents events)
        : _link(link), _url(std::move(url)), _wire(std::make_shared<Wire>(Wire{std::move(events)})) {}

    ~Socket() override {
        // Cleared before closing, so that the server learns of the end while the owner's callbacks
        // stay silent.
        _wire->isHeard = false;
        Close();
    }

    State GetState() const override { return _wire->state; }

    void Open() override {
        if (_wire->state != State::New) return;
        _wire->state = State::Connecting;
        // The wire and the URL are captured by value, since the socket may be gone when this
        // arrives.
        _link.AlongWire(_wire, [&link = _link, wire = _wire, url = _url] { Connect(link, wire, Split(url).target); });
    }

    void Close() override {
        if (_wire->state != State::Connecting && _wire->state != State::Open) return;
        _wire->state = State::Closing;
        _link.AlongWire(_wire, [&link = _link, wire = _wire] {
            link.server.Disconnect(wire->serverSocket);
            wire->End();
        });
    }

    void Send(std::string text) override {
        if (_wire->state != State::Open) {
            // The error goes through the queue, so `onError` does not run inside the caller's
            // `Send`.
            return _link.After({}, [wire = _wire] {
                if (wire->isHeard) wire->events.onError("The socket is not open");
            });
        }
        _link.AlongWire(_wire, [&link = _link, wire = _wire, text = std::move(text)] {
            link.server.Receive(wire->serverSocket, text);
        });
    }

private:
    static void Connect(StandinLink& link, const std::shared_ptr<Wire>& wire, const std::string& target) {
        // The client may have closed the socket while the opening was on its way; the server then
        // never sees it.
        if (wire->state != State::Connecting) return;
        const auto send = [&link, wire](std::string frame) {
            if (link.tamperWithFrames) link.tamperWithFrames(frame);
            link.AlongWire(wire, [wire, frame] {
                // The state is tested on arrival, so frames that come after the client began to
                // close are dropped. This covers a destroyed socket too, because its destructor
                // takes an open wire to `Closing`.
                if (wire->state == State::Open) wire->events.onText(frame);
            });
        };
        const auto close = [&link, wire] { link.AlongWire(wire, [wire] { wire->End(); }); };
        if (link._isDown) return link.After(kRefusalTime, [wire] { wire->End(kUnreachable); });
        // Frames that the server sends during this call are only queued, so they arrive after
        // `onOpened`.
        wire->serverSocket = link.server.Connect(target, {send, close});
        if (wire->serverSocket == 0) return link.After(kRefusalTime, [wire] { wire->Decline(kUnknownToken); });
        wire->state = State::Open;
        wire->events.onOpened();
    }

    StandinLink& _link;
    const std::string _url;
    const std::shared_ptr<Wire> _wire;
};

class StandinLink::Sockets final : public platform::WebSocketClient {
public:
    explicit Sockets(StandinLink& link) : _link(link) {}

    std::unique_ptr<platform::WebSocket> Create(std::string url, platform::WebSocketEvents events) override {
        return std::make_unique<Socket>(_link, std::move(url), std::move(events));
    }

private:
    StandinLink& _link;
};

StandinLink::StandinLink(const standin::Options& options)
    : server(options, [this] { return kStart + Duration{std::llround(_seconds * 1000)}; }) {}

StandinLink::~StandinLink() = default;

std::unique_ptr<platform::HttpClient> StandinLink::MakeHttpClient() {
    return std::make_unique<Http>(*this);
}

std::unique_ptr<platform::WebSocketClient> StandinLink::MakeWebSocketClient() {
    return std::make_unique<Sockets>(*this);
}

void StandinLink::Step(double seconds) {
    // The body runs at least once, so a step of 0 still delivers what is due. A step of 0.12 runs
    // as slices of 0.05, 0.05 and 0.02.
    do {
        const double slice = std::min(seconds, kLongestSlice);
        _seconds += slice;
        seconds -= slice;
        // The server is updated again after each single delivery, so it can react to one arrival
        // before the next is handed over, all at the same simulated time.
        do {
            server.Update();
        } while (DeliverOne());
    } while (seconds > 0);
}

void StandinLink::SetDown(bool isDown) {
    // The flag is set before the sockets are cut, so a client that connects again in response
    // finds the server down.
    _isDown = isDown;
    if (isDown) DropSockets();
}

void StandinLink::After(Duration wait, std::function<void()> arrival) {
    _inFlight.emplace(server.Now() + wait, std::move(arrival));
}

void StandinLink::AlongWire(const std::shared_ptr<Wire>& wire, std::function<void()> arrival) {
    // An arrival is never earlier than the one before it on the same wire. If a frame is due at
    // 300 ms and the delay then drops so that the next would be due at 150 ms, that one moves to
    // 300 ms too; the multimap keeps equal times in the order of insertion.
    wire->lastArrival = std::max(wire->lastArrival, server.Now() + delay);
    _onWires.emplace(wire->lastArrival, std::move(arrival));
}

bool StandinLink::DeliverOne() {
    for (auto* queue : {&_inFlight, &_onWires}) {
        // A stall holds back only the wires; HTTP replies and refusals go on arriving.
        if (queue->empty() || queue->begin()->first > server.Now() || (queue == &_onWires && isStalled)) continue;
        // The entry leaves the queue before it is called, since the callback may queue more work.
        queue->extract(queue->begin()).mapped()();
        return true;
    }
    return false;
}

}  // namespace orvenda::harness
