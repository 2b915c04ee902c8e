#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/http.hpp"
#include "platform/web_socket.hpp"
#include "standin/server.hpp"

namespace orvenda::harness {

/// The stand-in server and the network to it, in this process and in simulated time. There are no threads: whatever
/// either side sends arrives inside a later `Step`. The link must outlive the clients that it makes, and may serve one
/// run of the client after another.
class StandinLink {
    double _seconds = 0;  ///< Ahead of the server, which reads the clock as it is made.

public:
    static constexpr const char* kUrl = "http://127.0.0.1:7000";
    static constexpr const char* kBadgeRewardsPath = "/api/getBadgeRewards/";

    /// The date is noon on 1 June 2026 at first.
    explicit StandinLink(const standin::Options& options = {});
    ~StandinLink();

    std::unique_ptr<platform::HttpClient> MakeHttpClient();
    std::unique_ptr<platform::WebSocketClient> MakeWebSocketClient();

    /// Moves time on, lets the server do what is due, and delivers what has arrived at either end.
    void Step(double seconds);

    /// Cuts the open sockets. While the server is down, requests and new sockets fail; its games go on meanwhile.
    void SetDown(bool isDown);
    /// Cuts the open sockets once; the client may connect again at once.
    void DropSockets() { server.DropSockets(); }

    standin::Server server;
    /// How long everything takes, each way. Frames keep their order when it changes.
    standin::Duration delay{};
    /// How much longer the replies of an endpoint take, by its path as "buy_chips" or "tournament/top". A request
    /// whose own time-out is shorter fails, though the server has acted on it.
    std::map<std::string, standin::Duration> replyDelays;
    /// Open sockets stay open and carry nothing, either way, until this is cleared; then what waited arrives.
    bool isStalled = false;
    /// Each may change what the server sends on its way to the client.
    std::function<void(std::string&text)> tamperWithFrames, tamperWithReplies;

private:
    class Http;
    class Socket;
    class Sockets;
    struct Wire;

    void After(standin::Duration wait, std::function<void()> arrival);
    void AlongWire(const std::shared_ptr<Wire>& wire, std::function<void()> arrival);
    bool DeliverOne();

    bool _isDown = false;
    std::multimap<standin::Time, std::function<void()>> _inFlight;
    std::multimap<standin::Time, std::function<void()>> _onWires;
};

}  // namespace orvenda::harness
