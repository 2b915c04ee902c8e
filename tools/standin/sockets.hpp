#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "standin/json.hpp"
#include "standin/server.hpp"

namespace orvenda::standin {

/// The channel protocol: the handshake, pings, subscriptions and publishing. An account has one socket at most.
///
/// A client hears "user_<id>_client" and "room_<id>_client", and publishes on the same names ending in "_server".
class Sockets {
public:
    explicit Sockets(World& world) : _world(world) {}

    int Open(std::string_view target, Peer peer);
    void Receive(int socket, std::string_view frame);
    void Forget(int socket);
    void CloseAll();
    void Update();

    /// Publishes on a player's own channel, if its client listens.
    void Tell(const Player& player, const Json& message);
    /// Publishes on a room's channel to one player, if its client listens.
    void TellInRoom(const Player& player, const std::string& roomId, const Json& message);

    bool HearsRoom(const Player& player, const std::string& roomId) const;
    bool IsWelcomed(const Player& player) const;
    int Count() const { return static_cast<int>(_connections.size()); }

private:
    struct Connection {
        Player* player;
        std::string token;
        Peer peer;
        Time nextPing;
        Time lastHeard;
        bool isWelcomed = false;
        std::set<std::string> channels;
    };

    const Connection* ConnectionOf(const Player& player) const;
    void Close(int socket);
    void Publish(const Player& player, const std::string& channel, const Json& message);
    void OnFrame(int socket, Connection& connection, const Json& frame);
    void OnSubscribe(Connection& connection, const std::string& channel);
    void OnPublish(Connection& connection, const std::string& channel, const Json& message);

    World& _world;
    std::map<int, Connection> _connections;
    int _opened = 0;
};

}  // namespace orvenda::standin
