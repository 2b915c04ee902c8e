#pragma once

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/http.hpp"
#include "platform/ping.hpp"
#include "platform/web_socket.hpp"

namespace orvenda::fakes {

/// Records every request, and leaves it waiting until the test answers it.
class Http final : public platform::HttpClient {
public:
    void Send(platform::HttpRequest request, std::function<void(platform::HttpResponse)> onDone) override {
        _waiting.emplace_back(request.url, std::move(onDone));
        requests.push_back(std::move(request));
    }

    /// Answers the oldest waiting request whose address contains `path`. False when there is none.
    bool Answer(std::string_view path, platform::HttpResponse response) {
        const auto found = std::ranges::find_if(_waiting, [&](auto& waiting) { return Contains(waiting.first, path); });
        if (found == _waiting.end()) return false;
        const auto onDone = std::move(found->second);
        _waiting.erase(found);
        onDone(std::move(response));
        return true;
    }
    bool Answer(std::string_view path, std::string body) { return Answer(path, {200, std::move(body)}); }

    /// The requests made so far whose address contains `path`.
    std::vector<platform::HttpRequest> RequestsTo(std::string_view path) const {
        auto matching = requests;
        std::erase_if(matching, [&](auto& request) { return !Contains(request.url, path); });
        return matching;
    }

    std::vector<platform::HttpRequest> requests;

private:
    static bool Contains(const std::string& url, std::string_view path) { return url.find(path) != std::string::npos; }

    std::vector<std::pair<std::string, std::function<void(platform::HttpResponse)>>> _waiting;
};

/// The server's end of one WebSocket. Whichever thread calls it is the receive thread.
class SocketPeer {
public:
    using State = platform::WebSocket::State;

    SocketPeer(std::string address, platform::WebSocketEvents events)
        : url(std::move(address)), _events(std::move(events)) {}

    void Accept() {
        state = State::Open;
        Raise(&platform::WebSocketEvents::onOpened);
    }
    void Say(const std::string& text) { Raise(&platform::WebSocketEvents::onText, text); }
    /// Answers the opening with an HTTP status, as a server does for a token that it does not know.
    void Decline(int status) {
        Raise(&platform::WebSocketEvents::onDeclined, status);
        Drop("The WebSocket handshake was declined by the remote peer");
    }
    void Drop(const std::string& error = "") {
        state = State::Closed;
        if (!error.empty()) Raise(&platform::WebSocketEvents::onError, error);
        Raise(&platform::WebSocketEvents::onClosed);
    }
    /// The frames that the client has sent since the last call.
    std::vector<std::string> TakeSent() {
        const std::scoped_lock lock{_sentMutex};
        return std::exchange(_sent, {});
    }

    const std::string url;
    std::atomic<State> state = State::New;

private:
    friend class WebSocket;

    template <class Event, class... Args>
    void Raise(Event event, const Args&... args) {
        const std::scoped_lock lock{_eventsMutex};
        if (_events.*event) (_events.*event)(args...);
    }

    std::mutex _eventsMutex;
    platform::WebSocketEvents _events;
    std::mutex _sentMutex;
    std::vector<std::string> _sent;
};

class WebSocket final : public platform::WebSocket {
public:
    explicit WebSocket(std::shared_ptr<SocketPeer> peer) : _peer(std::move(peer)) {}
    ~WebSocket() override {
        const std::scoped_lock lock{_peer->_eventsMutex};
        _peer->_events = {};
        _peer->state = State::Closed;
    }

    State GetState() const override { return _peer->state; }
    void Open() override { _peer->state = State::Connecting; }
    void Close() override { _peer->state = State::Closing; }
    void Send(std::string text) override {
        const std::scoped_lock lock{_peer->_sentMutex};
        if (_peer->state == State::Open) _peer->_sent.push_back(std::move(text));
    }

private:
    const std::shared_ptr<SocketPeer> _peer;
};

/// Sockets that stay connecting until the test accepts them.
class WebSockets final : public platform::WebSocketClient {
public:
    std::unique_ptr<platform::WebSocket> Create(std::string url, platform::WebSocketEvents events) override {
        peers.push_back(std::make_shared<SocketPeer>(std::move(url), std::move(events)));
        return std::make_unique<WebSocket>(peers.back());
    }

    /// One for each socket made, oldest first.
    std::vector<std::shared_ptr<SocketPeer>> peers;
};

class Pinger final : public platform::Pinger {
public:
    std::unique_ptr<platform::Ping> Start(const std::string& ipv4Address) override {
        pinged.push_back(ipv4Address);
        return std::make_unique<Ping>(*this);
    }

    std::vector<std::string> pinged;
    int time = platform::Ping::kUnanswered;  ///< What every ping reports.

private:
    struct Ping final : platform::Ping {
        explicit Ping(const Pinger& owner) : pinger(owner) {}
        int Time() override { return pinger.time; }
        const Pinger& pinger;
    };
};

}  // namespace orvenda::fakes
