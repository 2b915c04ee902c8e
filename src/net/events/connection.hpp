#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/guard.hpp"
#include "engine/handle.hpp"
#include "net/events/event_handlers.hpp"
#include "net/realtime/socket.hpp"

namespace orvenda {

class FrontEndManager;

/// One connection to the game server, from its opening to its close: the socket, the player's and the room's channels,
/// and the events that wait for the server's welcome. Opening it again is making a new one.
///
/// It is made and destroyed on the main thread; in between its operations are safe on any. Once it is destroyed nothing
/// more comes of it, not even what it had queued.
class Connection final : public Tracked, private Realtime::BasicListener {
public:
    /// Starts to connect. `onOpen` may be empty. A connection that `startsSession` follows a sign-in.
    Connection(FrontEndManager& manager, std::string url, Action onOpen, bool startsSession);
    ~Connection() override;

    bool IsConnectingOrOpen() const { return _socket.IsConnectingOrOpen(); }
    /// Whether this is the first welcome since a sign-in; main thread only.
    bool TakeFirstWelcomeOfSession() { return std::exchange(_startsSession, false); }

    /// Hands `action` to the main thread.
    void Queue(Action action);

    /// Both do nothing while there is no such channel.
    void PublishAsUser(const JsonNode& event);
    void PublishInRoom(const JsonNode& event);

    void JoinRoom(const std::string& roomId);
    /// Says `farewell` in the room and stops listening to it.
    void LeaveRoom(const JsonNode& farewell);
    /// The server has taken the player out of the room.
    void ForgetRoom();

    /// Ends the holding back, and handles what was held ahead of anything newer.
    void ContinueDelayedData();

private:
    using Channel = Realtime::Socket::Channel;

    /// What the server says arrives on `client`; what the player says goes to `server`.
    struct ChannelPair {
        std::optional<Channel> client;
        std::optional<Channel> server;
        /// Outlasts `client`: what the server sent before it heard of the unsubscription still counts.
        std::string clientName;
    };

    void onConnected(Realtime::Socket&) override {}
    void onDisconnected(Realtime::Socket&) override;
    void onConnectError(Realtime::Socket&, const std::string& error) override;
    void onAuthentication(Realtime::Socket&, bool status) override;
    void onSetAuthToken(const std::string& token, Realtime::Socket&) override;

    void onListen();
    void onMessage(const std::string& channel, const JsonNode& message);
    void ServerEventHandler(const JsonNode& message);
    void Subscribe(ChannelPair& channels, const std::string& prefix);

    FrontEndManager& _manager;
    bool _startsSession;
    // Copies, because the receive thread reads them.
    const int _playerId;
    const bool _devMode;
    const JsonNode _deviceFacts;
    EventHandlers _handlers;

    /// May be taken under `_welcomeMutex`, never the other way round.
    std::mutex _channelsMutex;
    ChannelPair _user;
    ChannelPair _room;

    std::mutex _welcomeMutex;
    bool _welcomed = false;
    std::vector<JsonNode> _delayedData;

    /// Last, so that it goes first: its callbacks use everything above.
    Realtime::Socket _socket;
};

}  // namespace orvenda
