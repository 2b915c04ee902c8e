#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "net/realtime/emitter.hpp"
#include "platform/web_socket.hpp"

namespace orvenda::Realtime {

class Socket;

/// Hears what becomes of a socket's connection, on the receive thread.
class BasicListener {
public:
    virtual void onConnected(Socket& socket) = 0;
    virtual void onDisconnected(Socket& socket) = 0;
    virtual void onConnectError(Socket& socket, const std::string& error) = 0;
    virtual void onAuthentication(Socket& socket, bool status) = 0;
    virtual void onSetAuthToken(const std::string& token, Socket& socket) = 0;

protected:
    virtual ~BasicListener() = default;
};

/// Speaks the game server's channel protocol over one WebSocket: the handshake, ping and pong, named events,
/// acknowledgements and channels. It knows nothing of the game, and never reconnects.
///
/// Safe on any thread. Its callbacks run on the receive thread; a frame that is malformed, or whose callback throws, is
/// reported and dropped. Once the destructor returns no callback runs.
class Socket : public Emitter {
public:
    /// A channel's name, bound to the socket that it was made on. It must not outlive that socket.
    class Channel {
    public:
        Channel(std::string name, Socket& socket) : _name(std::move(name)), _socket(&socket) {}

        void subscribe(Ackcall ack = {}) const;
        void onMessage(Listener listener) const;
        void publish(const JsonNode& data, Ackcall ack = {}) const;
        /// Also takes the channel off the socket's list, if `createChannel` put it there.
        void unsubscribe(Ackcall ack = {}) const;
        const std::string& getChannelName() const { return _name; }

    private:
        friend class Socket;
        std::string _name;
        Socket* _socket;
        bool _listed = false;
    };

    struct Options {
        std::string URL;
        BasicListener* listener = nullptr;
        /// Hands an action to the main thread.
        std::function<void(std::function<void()>)> queue;
        /// Queued when the transport has opened, and for every text frame, the ping included. Both are optional.
        std::function<void()> OnOpened;
        std::function<void()> OnMessage;
        /// Queued with the HTTP status when the server declines the opening; optional. The listener hears of it as of
        /// any failed attempt.
        std::function<void(int status)> OnDeclined;
    };

    Socket(platform::WebSocketClient& client, Options options);

    void connect();
    void disconnect();
    bool IsConnectingOrOpen() const;

    void emit(const std::string& event, const JsonNode& data, Ackcall ack = {});
    void subscribe(const std::string& channel, Ackcall ack = {});
    void unsubscribe(const std::string& channel, Ackcall ack = {});
    void publish(const std::string& channel, const JsonNode& data, Ackcall ack = {});
    /// The callback that answers the server's call `cid`.
    Ackcall ack(JsonNode cid);

    /// A channel that is subscribed whenever the handshake is answered.
    Channel createChannel(std::string name);
    std::vector<Channel> getChannels() const;
    std::optional<Channel> getChannelByName(const std::string& name) const;
    void subscribeChannels();

    /// The token that the handshake carries.
    void setAuthToken(std::optional<std::string> token);

private:
    struct AwaitedAck {
        std::string name;
        Ackcall callback;
    };

    void Send(const JsonNode& frame);
    void Call(const std::string& event, const JsonNode& data, AwaitedAck awaited);

    void OnTransportOpened();
    void OnText(const std::string& text);
    void HandleFrame(const JsonNode& frame);
    void HandleEvent(const std::string& event, const JsonNode& frame);
    void HandleHandshakeAnswer(const JsonNode& data);
    void HandleAck(std::int64_t rid, const JsonNode& frame);

    const Options _options;
    std::atomic<std::int64_t> _counter = 0;
    std::optional<std::string> _authToken;
    std::vector<Channel> _channels;
    std::map<std::int64_t, AwaitedAck> _acks;
    /// Last, so that it goes first: its events use everything above.
    const std::unique_ptr<platform::WebSocket> _socket;
    /// How the transport is reached: an event may still be running while `_socket` is being destroyed.
    platform::WebSocket& _transport;
};

}  // namespace orvenda::Realtime
