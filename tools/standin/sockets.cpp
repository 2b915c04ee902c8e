/*
 * Speaks the client's socket protocol: it admits connections by token, keeps them alive with
 * pings, and carries game events both ways over named channels. A frame goes from Receive to
 * OnFrame and, if it publishes, through OnPublish to OnEvent; messages to a player go out through
 * Publish. The map of connections is the shared state, and Open keeps it to one for a player.
 * Close and a vanished socket both end in Forget, which reports the player offline.
 */
#include "standin/sockets.hpp"

#include <nlohmann/json.hpp>

#include "standin/events.hpp"
#include "standin/lobby.hpp"
#include "standin/world.hpp"

namespace orvenda::standin {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kPathAndQuery = "/socket/socketcluster/?token=";
/// Well within the 7 s after which the client believes the connection lost.
constexpr Duration kPingInterval = 2s;
constexpr Duration kSilenceLimit = 60s;

std::string UserChannel(const Player& player, const char* end) {
    return "user_" + std::to_string(player.id) + end;
}

std::string RoomChannel(const std::string& roomId, const char* end) {
    return "room_" + roomId + end;
}

/// The events that are published on a room's channel. The others belong on the player's own.
bool IsRoomEvent(int event) {
    return std::set<int>{kPlay, kTalk, kAnnouncement, kForceLeave, kGiftSend, kEmojiSend, kChoosePartner}.contains(
        event);
}

}  // namespace

int Sockets::Open(std::string_view target, Peer peer) {
    if (!target.starts_with(kPathAndQuery)) return 0;
    // All that follows "token=" is taken as the token, so a further query parameter would make it
    // unknown.
    const auto token = _world.tokens.find(std::string{target.substr(kPathAndQuery.size())});
    if (token == _world.tokens.end()) return 0;
    Player* player = _world.Find(token->second);
    const auto older = std::ranges::find(_connections, player, [](auto& entry) { return entry.second.player; });
    // The older connection is closed before the new one is stored, so the player is not reported
    // offline after coming back, and ConnectionOf has a single match.
    if (older != _connections.end()) Close(older->first);
    _connections[++_opened] = {player, token->first, std::move(peer), _world.now() + kPingInterval, _world.now()};
    return _opened;
}

void Sockets::Receive(int socket, std::string_view text) {
    const auto found = _connections.find(socket);
    if (found == _connections.end()) return;
    Connection& connection = found->second;
    connection.lastHeard = _world.now();
    if (text == "#2") return;
    // Declared outside the try so that the handler can read "cid". If parsing throws, it is still
    // null and the failure goes out as a general "#error".
    Json frame;
    try {
        frame = Parse(text);
        OnFrame(socket, connection, frame);
    } catch (const std::exception& failure) {
        const Json error{{"message", failure.what()}};
        // A failing frame with cid 7 gets its error under rid 7; with cid 1 it gets the "#error"
        // event instead.
        const bool awaitsAnswer = frame.contains("cid") && frame["cid"].is_number_integer() && frame["cid"] != 1;
        connection.peer.send(Print(awaitsAnswer ? Json{{"rid", frame["cid"]}, {"error", error}}
                                                : Json{{"event", "#error"}, {"data", error}}));
    }
}

void Sockets::OnFrame(int socket, Connection& connection, const Json& frame) {
    const std::string name = frame.at("event");
    const Json& data = frame.at("data");
    const auto send = [&](const Json& answer) { connection.peer.send(Print(answer)); };
    if (name == "#handshake") {
        send({{"rid", IntAt(frame, "cid")}, {"data", {{"id", std::to_string(socket)}, {"isAuthenticated", true}}}});
        send({{"event", "#setAuthToken"}, {"data", {{"token", connection.token}}}});
        send({{"event", "listen"}, {"data", nullptr}});
        return;
    }
    if (name == "#subscribe") {
        OnSubscribe(connection, data.at("channel"));
    } else if (name == "#unsubscribe") {
        connection.channels.erase(data.get<std::string>());
    } else if (name == "#publish") {
        OnPublish(connection, data.at("channel"), data.at("data"));
    } else if (name != "MobileAuth") {
        throw Refusal{"unknown event"};
    }
    // Acknowledged last, so that a refused frame gets an error and no success before it.
    if (frame.contains("cid")) send({{"rid", IntAt(frame, "cid")}});
}

void Sockets::OnSubscribe(Connection& connection, const std::string& channel) {
    Table* table = _world.TableOf(*connection.player);
    const bool isOwnRoom = table && channel == RoomChannel(table->id, "_client");
    if (!isOwnRoom && channel != UserChannel(*connection.player, "_client")) throw Refusal{"not your channel"};
    // The channel is added before the table hears of it, since Publish drops messages for a
    // channel that is not subscribed to.
    connection.channels.insert(channel);
    if (isOwnRoom) table->OnListening(*connection.player);
}

void Sockets::OnPublish(Connection& connection, const std::string& channel, const Json& message) {
    Player& player = *connection.player;
    const int event = IntAt(message, "event");
    // Recorded ahead of the checks, so Events also shows what is ignored or refused.
    if (_world.options.keepsRecords) _world.events.push_back({player.id, event, Print(message)});
    if (_world.faults.ignoredEvents.contains(event)) return;

    const Table* table = _world.TableOf(player);
    const bool isRightChannel = IsRoomEvent(event) ? table && channel == RoomChannel(table->id, "_server")
                                                   : channel == UserChannel(player, "_server");
    if (!isRightChannel) throw Refusal{"not your channel"};
    if (event == kWelcome) connection.isWelcomed = true;
    OnEvent(_world, player, message);
}

void Sockets::Forget(int socket) {
    // Extracting first means the player has no connection left while OnOffline runs, and a second
    // call for the same socket does nothing.
    if (const auto gone = _connections.extract(socket)) OnOffline(_world, *gone.mapped().player);
}

void Sockets::Close(int socket) {
    _connections.at(socket).peer.close();
    Forget(socket);
}

void Sockets::CloseAll() {
    while (!_connections.empty()) Close(_connections.begin()->first);
}

void Sockets::Update() {
    const Time now = _world.now();
    for (auto next = _connections.begin(); next != _connections.end();) {
        // The iterator moves on before Close can erase the entry it pointed to.
        auto& [socket, connection] = *next++;
        if (now - connection.lastHeard > kSilenceLimit) {
            Close(socket);
        } else if (now >= connection.nextPing) {
            // Counted from now, so a late Update sends one ping rather than making up for those
            // missed.
            connection.nextPing = now + kPingInterval;
            connection.peer.send("#1");
        }
    }
}

void Sockets::Tell(const Player& player, const Json& message) {
    Publish(player, UserChannel(player, "_client"), message);
}

void Sockets::TellInRoom(const Player& player, const std::string& roomId, const Json& message) {
    Publish(player, RoomChannel(roomId, "_client"), message);
}

void Sockets::Publish(const Player& player, const std::string& channel, const Json& message) {
    const Connection* connection = ConnectionOf(player);
    if (!connection || !connection->channels.contains(channel)) return;
    connection->peer.send(Print({{"event", "#publish"}, {"data", {{"channel", channel}, {"data", message}}}}));
}

bool Sockets::HearsRoom(const Player& player, const std::string& roomId) const {
    const Connection* connection = ConnectionOf(player);
    return connection && connection->channels.contains(RoomChannel(roomId, "_client"));
}

bool Sockets::IsWelcomed(const Player& player) const {
    const Connection* connection = ConnectionOf(player);
    return connection && connection->isWelcomed;
}

const Sockets::Connection* Sockets::ConnectionOf(const Player& player) const {
    for (const auto& [socket, connection] : _connections) {
        // Players are matched by address, so an account must not move in memory while it is
        // connected.
        if (connection.player == &player) return &connection;
    }
    return nullptr;
}

}  // namespace orvenda::standin
