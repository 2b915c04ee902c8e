#include "net/front_end_manager.hpp"

#include "net/events/connection.hpp"
#include "net/events/event_handlers.hpp"
#include "net/redaction.hpp"
#include "net/requests/rest.hpp"

namespace orvenda {

FrontEndManager::FrontEndManager() = default;
FrontEndManager::~FrontEndManager() = default;

void FrontEndManager::OnCreate() {
    instance = this;
}

void FrontEndManager::OnPause(bool paused) {
    if (!paused) _retry = {};
}

void FrontEndManager::OnQuit() {
    _connection.reset();
}

void FrontEndManager::ConnectSocket() {
    OpenConnection({});
    onFirstLogin.Emit();
}

void FrontEndManager::ReconnectSocket(Action onOpen) {
    if (_connection && !_connection->IsConnectingOrOpen()) OpenConnection(std::move(onOpen));
}

void FrontEndManager::OpenConnection(Action onOpen) {
    RememberSecret(_jwt);  // Again, or the tokens of many sockets would crowd it out.
    _connection.reset();
    _connection = std::make_unique<Connection>(*this, rest::SocketAddress(_jwt), std::move(onOpen));
}

void FrontEndManager::OnSocketOpened() {
    _hasAskedOffersSinceOpen = false;
}

void FrontEndManager::OnConnectError() {
    if (!std::exchange(_hasAskedOffersSinceOpen, true)) post_getOffers(kOffersInLobby);
}

std::pair<std::string, std::string> FrontEndManager::UserIdField() const {
    return {"userId", std::to_string(_playerId)};
}

rest::Request FrontEndManager::SignedJson(std::string_view path, const FormFields& members) const {
    JsonNode body = JsonNode::Object({{"userId", _playerId}});
    for (const auto& [key, value] : members) body = body.With(key, value);
    return rest::Json(path, body).WithHeader("jwt", _jwt);
}

}  // namespace orvenda
