/*
 * Carries the server events of one player over a socket, through a pair of channels for the user
 * and another for the current room. When the socket reports "listen", the user channels are set up
 * and a welcome is requested. Messages then pass from onMessage to ServerEventHandler, which holds
 * most of them back until ContinueDelayedData opens the gate and replays them in order. One mutex
 * guards the channels, another the gate and the held messages. Queue moves work onto the main
 * thread.
 */
#include "net/events/connection.hpp"

#include "engine/engine.hpp"
#include "engine/main_thread.hpp"
#include "net/device_facts.hpp"
#include "net/events/event_type.hpp"
#include "net/exceptions.hpp"
#include "net/front_end_manager.hpp"
#include "net/lobby_listener.hpp"
#include "net/lumbermill.hpp"
#include "net/reporting_service.hpp"
#include "platform/services.hpp"

namespace orvenda {
namespace {

JsonNode DeviceFactsObject() {
    std::vector<JsonMember> members;
    for (const auto& [key, value] : DeviceFacts()) members.push_back({key, value});
    return JsonNode::Object(std::move(members));
}

EventType TypeOf(const JsonNode& message) {
    // Only the presence of an integer is checked. A number outside the known event types still
    // goes on to the handlers.
    if (!message["event"].IsInteger()) throw JsonError{"The message has no event number"};
    return static_cast<EventType>(message["event"].Int64());
}

}  // namespace

// The player id, the developer mode and the device facts are taken once, here, and later changes
// to them do not reach this connection. The socket's callbacks hold the manager by reference, so
// it must outlive them.
Connection::Connection(FrontEndManager& manager, std::string url, Action onOpen, bool startsSession)
    : _manager(manager),
      _startsSession(startsSession),
      _playerId(manager.PlayerId()),
      _devMode(Settings::devMode),
      _deviceFacts(DeviceFactsObject()),
      _handlers(manager, *this),
      _socket(*Platform().webSockets, {.URL = std::move(url),
                                       .listener = this,
                                       .queue = [this](Action action) { Queue(std::move(action)); },
                                       .OnOpened =
                                           [&manager, onOpen = std::move(onOpen)] {
                                               manager.OnSocketOpened();
                                               if (onOpen) onOpen();
                                           },
                                       .OnMessage = [&manager] { manager.OnMessage.Emit(); },
                                       .OnDeclined = [&manager](int status) { manager.OnSocketDeclined(status); }}) {
    // Registered before connecting, so that the event cannot arrive without a handler.
    _socket.on("listen", [this](const std::string&, const JsonNode&) { onListen(); });
    _socket.connect();
}

Connection::~Connection() {
    _socket.disconnect();
}

void Connection::Queue(Action action) {
    // The handle is tested when the action runs, not when it is posted. Actions that captured this
    // connection are therefore dropped once it is gone.
    MainThread::Post([self = Handle{this}, action = std::move(action)] {
        if (self) action();
    });
}

void Connection::PublishAsUser(const JsonNode& event) {
    const std::scoped_lock lock{_channelsMutex};
    if (_user.server) _user.server->publish(event);
}

void Connection::PublishInRoom(const JsonNode& event) {
    const std::scoped_lock lock{_channelsMutex};
    if (_room.server) _room.server->publish(event);
}

void Connection::JoinRoom(const std::string& roomId) {
    Subscribe(_room, "room_" + roomId);
}

void Connection::LeaveRoom(const JsonNode& farewell) {
    const std::scoped_lock lock{_channelsMutex};
    if (!_room.client) return;
    // The farewell goes out before the subscription ends. The channels themselves stay in place,
    // so a second call would publish again until ForgetRoom drops the client channel.
    _room.server->publish(farewell);
    _room.client->unsubscribe();
}

void Connection::ForgetRoom() {
    const std::scoped_lock lock{_channelsMutex};
    if (_room.client) _room.client->unsubscribe();
    // With the client channel gone, a later LeaveRoom does nothing, farewell included.
    _room.client.reset();
}

void Connection::Subscribe(ChannelPair& channels, const std::string& prefix) {
    const std::scoped_lock lock{_channelsMutex};
    const std::string clientName = prefix + "_client";
    // Replaces the earlier pair as a whole. The client name is kept beside the channels because
    // onMessage compares incoming messages with it.
    channels = {Channel{clientName, _socket}, Channel{prefix + "_server", _socket}, clientName};
    // The callback is set before subscribing, so the first message already finds it.
    channels.client->onMessage(std::bind_front(&Connection::onMessage, this));
    channels.client->subscribe();
}

void Connection::onDisconnected(Realtime::Socket&) {
    Queue([&manager = _manager] { manager.ReconnectSocket(); });
}

void Connection::onConnectError(Realtime::Socket&, const std::string& error) {
    Lumbermill::LogError("onConnectError " + error);
    // The manager is told on the main thread, while the log entries are written directly on the
    // calling one.
    Queue([this] { _manager.OnConnectError(); });
    if (_devMode) Lumbermill::Log("on connect error got called:" + error);
}

void Connection::onAuthentication(Realtime::Socket&, bool status) {
    if (_devMode) Lumbermill::Log(status ? "Socket is authenticated" : "Socket is not authenticated");
}

void Connection::onSetAuthToken(const std::string& token, Realtime::Socket&) {
    if (_devMode) Lumbermill::Log("Token taken");
    _socket.setAuthToken(token);
    _socket.emit("MobileAuth", 1);
    _socket.emit("MobileAuth", _deviceFacts);
}

void Connection::onListen() {
    Subscribe(_user, "user_" + std::to_string(_playerId));
    {
        const std::scoped_lock lock{_welcomeMutex};
        // Each "listen" closes the gate again and drops what was held for the previous one. This
        // comes before the welcome request below, so its answer cannot be followed by a reset that
        // would shut the gate again.
        _welcomed = false;
        _delayedData.clear();
    }
    Queue([] { PopUpsListener::Call(&PopUpsListener::SetWaitingScreen, true, 0.F, false); });
    PublishAsUser(Event(EventType::WELCOME_USER));
    if (_devMode) Lumbermill::Log("onListen");
}

void Connection::onMessage(const std::string& channel, const JsonNode& message) {
    // An earlier room keeps its callback in the socket.
    if (const std::scoped_lock lock{_channelsMutex}; channel != _user.clientName && channel != _room.clientName) return;
    // The channels lock ended with the if statement above, so a handler can publish or join a room
    // without meeting it.
    ServerEventHandler(message);
}

void Connection::ServerEventHandler(const JsonNode& message) {
    const EventType type = TypeOf(message);
    // The lock is held while routing too. A new message therefore waits until ContinueDelayedData
    // has finished its replay and cannot overtake the older ones.
    const std::scoped_lock lock{_welcomeMutex};
    // These two types pass even while the gate is closed; anything else that arrives before the
    // welcome is kept for later.
    if (_welcomed || type == EventType::JOIN_ROOM || type == EventType::WELCOME_USER_CB) {
        _handlers.Route(type, message);
    } else {
        _delayedData.push_back(message);
    }
}

void Connection::ContinueDelayedData() {
    const std::scoped_lock lock{_welcomeMutex};
    _welcomed = true;
    for (const JsonNode& message : std::exchange(_delayedData, {})) {
        // Each message has its own try block, so one that fails is reported with its text and the
        // rest are still routed.
        try {
            _handlers.Route(TypeOf(message), message);
        } catch (const std::exception& failure) {
            ReportingService::Send(WebsocketMessageException{failure.what(), message.Text()});
        }
    }
}

}  // namespace orvenda
