/*
 * Turns calls into JSON frames, and incoming text frames into callbacks. An outgoing call takes
 * the next number as its `cid` and files its callback under it; the answer brings that number back
 * as `rid`. When the transport opens, the numbering restarts for the handshake, whose answer leads
 * to the subscription of the listed channels. The mutex inherited from `Emitter` guards the token,
 * the channel list and the awaited callbacks, and is released before a frame is sent or a callback
 * runs.
 */
#include "net/realtime/socket.hpp"

#include <algorithm>

#include "net/exceptions.hpp"
#include "net/lumbermill.hpp"
#include "net/redaction.hpp"
#include "net/reporting_service.hpp"

namespace orvenda::Realtime {
namespace {

using Kind = JsonNode::Kind;

constexpr const char* kPing = "#1";
constexpr const char* kPong = "#2";
constexpr std::int64_t kHandshakeCid = 1;

// A missing member and one of the wrong kind both throw, which ends the handling of the frame in
// `OnText`.
JsonNode Require(const JsonNode& object, const std::string& key, Kind kind) {
    JsonNode member = object[key];
    if (member.GetKind() != kind) throw JsonError{"\"" + key + "\" is missing or of the wrong kind"};
    return member;
}

// A member without a value is accepted and gives an absent node; one with a value of the wrong
// kind still throws.
JsonNode Optional(const JsonNode& object, const std::string& key, Kind kind) {
    return object[key].HasValue() ? Require(object, key, kind) : JsonNode{};
}

// Lets acknowledgement callbacks see null, not an absent node, for a field that the answer leaves
// out.
JsonNode OrNull(const JsonNode& value) {
    return value.Exists() ? value : JsonNode{nullptr};
}

// Searches the raw text, so a match depends on the server writing these characters without spaces
// between them.
void KeepForReports(const std::string& text) {
    if (text.find(R"(:{"event":16)") != std::string::npos) {
        ReportingService::SetLastPlayersInfoMessage(text);
    } else if (text.find(R"(:{"event":14)") != std::string::npos) {
        ReportingService::SetLastWelcomeUserCBMessage(text);
    }
}

}  // namespace

void Socket::Channel::subscribe(Ackcall ack) const {
    _socket->subscribe(_name, std::move(ack));
}

void Socket::Channel::onMessage(Listener listener) const {
    _socket->onSubscribe(_name, std::move(listener));
}

void Socket::Channel::publish(const JsonNode& data, Ackcall ack) const {
    _socket->publish(_name, data, std::move(ack));
}

void Socket::Channel::unsubscribe(Ackcall ack) const {
    _socket->unsubscribe(_name, std::move(ack));
    // A channel that was constructed directly must not remove a listed one that has the same name.
    if (!_listed) return;
    const std::scoped_lock lock{_socket->_mutex};
    auto& listed = _socket->_channels;
    if (const auto self = std::ranges::find(listed, _name, &Channel::_name); self != listed.end()) listed.erase(self);
}

// `_options` is declared before `_socket` and so is initialized first; the URL is read from the
// member, as the parameter has been moved from.
Socket::Socket(platform::WebSocketClient& client, Options options)
    : _options(std::move(options)),
      _socket(client.Create(
          _options.URL,
          {.onOpened = [this] { OnTransportOpened(); },
           .onDeclined =
               [this](int status) {
                   // The queued action owns a copy of the callback, so it does not need the socket
                   // when it runs.
                   if (_options.OnDeclined)
                       _options.queue([declined = _options.OnDeclined, status] { declined(status); });
               },
           .onError = [this](const std::string& reason) { _options.listener->onConnectError(*this, reason); },
           .onClosed = [this] { _options.listener->onDisconnected(*this); },
           .onText = [this](const std::string& text) { OnText(text); },
           .onBinary = [] { Lumbermill::Log("Data received "); }})),
      _transport(*_socket) {}

void Socket::connect() {
    _transport.Open();
}

void Socket::disconnect() {
    _transport.Close();
}

bool Socket::IsConnectingOrOpen() const {
    using State = platform::WebSocket::State;
    const State state = _transport.GetState();
    return state == State::Connecting || state == State::Open;
}

void Socket::emit(const std::string& event, const JsonNode& data, Ackcall ack) {
    if (ack) return Call(event, data, {event, std::move(ack)});
    // Carries no `cid`, as no answer is awaited. Subscribing, unsubscribing and publishing send
    // one even without a callback.
    Send(JsonNode::Object({{"event", event}, {"data", data}}));
}

void Socket::subscribe(const std::string& channel, Ackcall ack) {
    // The callback will get the channel as its name, not "#subscribe".
    Call("#subscribe", JsonNode::Object({{"channel", channel}}), {channel, std::move(ack)});
}

void Socket::unsubscribe(const std::string& channel, Ackcall ack) {
    Call("#unsubscribe", channel, {channel, std::move(ack)});
}

void Socket::publish(const std::string& channel, const JsonNode& data, Ackcall ack) {
    Call("#publish", JsonNode::Object({{"channel", channel}, {"data", data}}), {channel, std::move(ack)});
}

// The server's `cid` goes back as `rid`. The returned function holds `this`, so it must not be
// called once the socket is gone.
Emitter::Ackcall Socket::ack(JsonNode cid) {
    return [this, cid = std::move(cid)](const std::string&, const JsonNode& error, const JsonNode& data) {
        Send(JsonNode::Object({{"error", error}, {"data", data}, {"rid", cid}}));
    };
}

Socket::Channel Socket::createChannel(std::string name) {
    Channel channel{std::move(name), *this};
    // Set before the channel enters the list, so that the entry and the returned copy both carry
    // it.
    channel._listed = true;
    const std::scoped_lock lock{_mutex};
    return _channels.emplace_back(std::move(channel));
}

std::vector<Socket::Channel> Socket::getChannels() const {
    const std::scoped_lock lock{_mutex};
    return _channels;
}

std::optional<Socket::Channel> Socket::getChannelByName(const std::string& name) const {
    const std::scoped_lock lock{_mutex};
    const auto found = std::ranges::find(_channels, name, &Channel::_name);
    return found == _channels.end() ? std::nullopt : std::optional{*found};
}

void Socket::subscribeChannels() {
    // Goes through a copy of the list, so the lock is not held while frames are sent.
    for (const Channel& channel : getChannels()) channel.subscribe();
}

void Socket::setAuthToken(std::optional<std::string> token) {
    // Comes before the token is stored, because the handshake that carries it is also logged.
    if (token) RememberSecret(*token);
    const std::scoped_lock lock{_mutex};
    _authToken = std::move(token);
}

void Socket::Send(const JsonNode& frame) {
    std::string text = frame.AsciiText();
    Lumbermill::LogSocketMessageSent(text);
    _transport.Send(std::move(text));
}

void Socket::Call(const std::string& event, const JsonNode& data, AwaitedAck awaited) {
    const std::int64_t cid = ++_counter;
    // Filed before the frame is sent, since the answer can arrive on the receive thread before
    // `Send` returns. With the counter at 4, the call goes out as `cid` 5 and its callback waits
    // under 5.
    if (awaited.callback) {
        const std::scoped_lock lock{_mutex};
        _acks[cid] = std::move(awaited);
    }
    Send(JsonNode::Object({{"event", event}, {"data", data}, {"cid", cid}}));
}

void Socket::OnTransportOpened() {
    if (_options.OnOpened) _options.queue(_options.OnOpened);
    JsonNode token;
    // The lock lasts for this statement only; the handshake is sent from the copy.
    if (const std::scoped_lock lock{_mutex}; _authToken) token = *_authToken;
    // The increment in `Call` then gives the handshake `cid` 1, the number by which `HandleFrame`
    // knows its answer.
    _counter = 0;
    Call("#handshake", JsonNode::Object({{"authToken", token}}), {});
    // Comes after the handshake, so that what the listener sends from here follows it.
    _options.listener->onConnected(*this);
}

void Socket::OnText(const std::string& text) {
    if (_options.OnMessage) _options.queue(_options.OnMessage);
    // Answered before any parsing: "#1" is not JSON and would be reported as a malformed frame.
    if (text == kPing) return _transport.Send(kPong);
    Lumbermill::LogSocketMessageReceived(text);
    // Done before parsing, so the text is kept even if handling the frame fails.
    KeepForReports(text);
    try {
        HandleFrame(JsonNode::Parse(text));
    } catch (const std::exception& failure) {
        ReportingService::Send(WebsocketMessageException{failure.what(), text});
    }
}

void Socket::HandleFrame(const JsonNode& frame) {
    // Text that does not parse arrives as an absent node and is rejected here too.
    if (!frame.IsObject()) throw JsonError{"The frame is not a JSON object"};
    // These two calls only check, so that a bad number throws before anything is dispatched. An
    // integer above 9223372036854775807 is parsed as a real and fails as well.
    Optional(frame, "rid", Kind::Integer);
    Optional(frame, "cid", Kind::Integer);
    if (const JsonNode event = Optional(frame, "event", Kind::String); event.Exists()) {
        return HandleEvent(event.String(), frame);
    }
    // A frame without an event can only be an answer, so `rid` is now required.
    const std::int64_t rid = Require(frame, "rid", Kind::Integer).Int64();
    if (rid == kHandshakeCid) return HandleHandshakeAnswer(frame["data"]);
    HandleAck(rid, frame);
}

void Socket::HandleEvent(const std::string& event, const JsonNode& frame) {
    const JsonNode data = frame["data"];
    if (event == "#publish") {
        handlePublish(Require(data, "channel", Kind::String).String(), data["data"]);
    } else if (event == "#removeAuthToken") {
        setAuthToken(std::nullopt);
    } else if (event == "#setAuthToken") {
        // The token is not stored here; a later handshake carries it only if `setAuthToken` is
        // called.
        _options.listener->onSetAuthToken(Require(data, "token", Kind::String).String(), *this);
    } else if (hasEventAck(event)) {
        // A callback that can answer takes precedence over a plain one for the same event.
        handleEmitAck(event, data, ack(frame["cid"]));
    } else {
        handleEmit(event, data);
    }
}

void Socket::HandleHandshakeAnswer(const JsonNode& data) {
    // The id is checked but not used. The listener hears the result before the channels are
    // subscribed, which happens even when it is false.
    Require(data, "id", Kind::String);
    _options.listener->onAuthentication(*this, Require(data, "isAuthenticated", Kind::Bool).Bool());
    subscribeChannels();
}

void Socket::HandleAck(std::int64_t rid, const JsonNode& frame) {
    std::unique_lock lock{_mutex};
    // Taking the entry out under the lock means a repeated answer finds nothing and is ignored, as
    // is an unknown `rid`. The callback then runs unlocked and can make new calls.
    const auto awaited = _acks.extract(rid);
    lock.unlock();
    if (awaited) awaited.mapped().callback(awaited.mapped().name, OrNull(frame["error"]), OrNull(frame["data"]));
}

}  // namespace orvenda::Realtime
