#include "net/front_end_manager.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "net/events/connection.hpp"
#include "net/events/event_handlers.hpp"
#include "net/lumbermill.hpp"
#include "net/redaction.hpp"
#include "net/requests/rest.hpp"

namespace orvenda {
namespace {

/// How long a session may take to be signed in again once the server has declined its socket. Past it the player is
/// given the login screen, with the stored way of signing in kept.
constexpr double kRestoringTime = 60;
constexpr double kFirstRestoringPause = 1;
constexpr double kLongestRestoringPause = 16;

}  // namespace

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
    if (_restoring == Restoring::SigningIn) {
        // The session is restored once the new token opens a socket; what the lobby and the table show stays theirs.
        _restoring = Restoring::Connecting;
        _restoringDeadline.Stop();
        return OpenConnection({}, true);
    }
    OpenConnection({}, true);
    onFirstLogin.Emit();
}

void FrontEndManager::ReconnectSocket(Action onOpen) {
    if (_restoring == Restoring::SigningIn) return;  // The old token would only be declined again.
    if (_connection && !_connection->IsConnectingOrOpen()) OpenConnection(std::move(onOpen), false);
}

void FrontEndManager::OpenConnection(Action onOpen, bool startsSession) {
    RememberSecret(_jwt);  // Again, or the tokens of many sockets would crowd it out.
    _connection.reset();
    _connection = std::make_unique<Connection>(*this, rest::SocketAddress(_jwt), std::move(onOpen), startsSession);
}

void FrontEndManager::OnSocketOpened() {
    _hasAskedOffersSinceOpen = false;
    _restoring = Restoring::No;
}

void FrontEndManager::OnSocketDeclined(int status) {
    constexpr int kServerTrouble = 500;
    constexpr int kPastServerTrouble = 600;
    if (status >= kServerTrouble && status < kPastServerTrouble) return;
    if (_restoring == Restoring::Connecting) return EndSession();  // A token just given is refused as well.
    if (_restoring == Restoring::SigningIn) return;
    Lumbermill::LogError(fmt::format("The server declined the socket with {}: signing in again", status));
    _restoring = Restoring::SigningIn;
    _restoringFailures = 0;
    _restoringDeadline = StartRoutine(EndRestoringAfter(kRestoringTime));
    if (!SignInTheStoredWay()) EndSession();
}

void FrontEndManager::RetryRestoring() {
    const double pause =
        std::min(kFirstRestoringPause * (1 << std::min(_restoringFailures, 30)), kLongestRestoringPause);
    ++_restoringFailures;
    Lumbermill::LogError(fmt::format("Signing in again failed on the way: another attempt in {} s", pause));
    _restoringRetry = StartRoutine(SignInAgainAfter(pause));
}

Routine FrontEndManager::SignInAgainAfter(double seconds) {
    co_await Seconds{seconds};
    if (_restoring == Restoring::SigningIn && !SignInTheStoredWay()) EndSession();
}

Routine FrontEndManager::EndRestoringAfter(double seconds) {
    co_await Seconds{seconds};
    Lumbermill::LogError("The session could not be restored in time");
    EndSession();
}

void FrontEndManager::OnSignInFailed() {
    if (_restoring != Restoring::No) EndSession();
}

void FrontEndManager::EndSession() {
    _restoring = Restoring::No;
    for (const RoutineHandle* restoring : {&_restoringSignIn, &_restoringRetry, &_restoringDeadline}) restoring->Stop();
    _connection.reset();
    onSocketDisconnect.Emit();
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
