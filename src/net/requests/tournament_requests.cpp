/*
 * Asks the server about tournaments and passes the answers on through events. The list, history,
 * user and top requests run through Fetch, which may repeat a failed request once, as a flag in
 * `_retry` allows. Joining and the user's position go through the general helpers of `rest`
 * instead. Tournament builds the path and form for all of them.
 */
#include <fmt/core.h>

#include "net/front_end_manager.hpp"
#include "net/lobby_listener.hpp"
#include "net/lumbermill.hpp"
#include "net/requests/rest.hpp"

namespace orvenda {
namespace {

using rest::Reply;

// Exactly 500: a 503, or a status of 0 for no answer, is not repeated.
bool IsServerError(long status) {
    return status == 500;
}

// Wider than IsServerError: a failure with any status but 404 is repeated, no answer included.
bool IsNotMissing(long status) {
    return status != 404;
}

rest::Request Tournament(std::string_view endpoint, const rest::Fields& fields) {
    return rest::Form(fmt::format("tournament/{}/", endpoint), fields, rest::Style::Status);
}

/// A request that is sent once more after a failure. Its flag allows that once, until a reply has been delivered.
struct Repeatable {
    rest::Request request;
    // Fetch calls this and follows the two pointers below without a null check, so all three must
    // be set.
    bool (*deservesRepeat)(long status) = nullptr;
    // Points into the manager's `_retry`, so the flag is shared by successive requests of one kind
    // and must outlive the routine.
    bool* canRepeat = nullptr;
    FrontEndManager::EventJsonSender* result = nullptr;
    bool logsReply = false;
};

// Takes `what` by value, so that the request is still there for a second sending after the wait.
Routine Fetch(Repeatable what) {
    Reply reply = co_await rest::Send(what.request);
    // The flag is tested last, so it is spent only on a failure that deserves a repeat. With 500
    // twice, the first clears the flag and sends again, the second finds it false and ends the
    // loop. The next call that meets a 500 is then sent only once.
    while (!reply.ok && what.deservesRepeat(reply.status) && std::exchange(*what.canRepeat, false)) {
        reply = co_await rest::Send(what.request);
    }
    // A good reply that nobody listens for is dropped here, and leaves the flag as it is.
    if (!reply.ok || !what.result->HasListeners()) co_return;
    if (what.logsReply) Lumbermill::Log(reply.json.Text());
    *what.canRepeat = true;
    rest::Deliver(*what.result, reply.json);
}

}  // namespace

void FrontEndManager::post_getTournamentList() {
    const rest::Fields fields{{"gameVersion", Settings::version}, UserIdField(), {"platform", Settings::osType}};
    StartRoutine(Fetch({.request = Tournament("list", fields),
                        .deservesRepeat = IsServerError,
                        .canRepeat = &_retry.canRepeatListRequest,
                        .result = &onTournamentList,
                        .logsReply = true}));
}

void FrontEndManager::post_getTournamentHistory() {
    StartRoutine(Fetch({.request = Tournament("history", {UserIdField(), {"gameVersion", Settings::version}}),
                        .deservesRepeat = IsServerError,
                        .canRepeat = &_retry.canRepeatHistoryRequest,
                        .result = &onTournamentHistory}));
}

void FrontEndManager::post_getTournamentGetUser() {
    StartRoutine(Fetch({.request = Tournament("getUser", {UserIdField(), {"gameVersion", Settings::version}}),
                        .deservesRepeat = IsNotMissing,
                        .canRepeat = &_retry.canRepeatGetUserRequest,
                        .result = &onTournamentGetUser}));
}

void FrontEndManager::post_getTournamentTop(const std::string& tournamentId, int skip, int limit) {
    Lumbermill::Log(fmt::format("tourId:{}, skip:{}, limit:{}", tournamentId, skip, limit));
    const rest::Fields fields{
        {"tourId", tournamentId}, {"skip", std::to_string(skip)}, {"limit", std::to_string(limit)}};
    // Stops the previous request, so that a late answer for another page or tournament cannot
    // arrive after the one now wanted.
    _topRequest.Stop();
    _topRequest = StartRoutine(Fetch({.request = Tournament("top", fields),
                                      .deservesRepeat = IsServerError,
                                      .canRepeat = &_retry.canRepeatTopRequest,
                                      .result = &onTournamentTop}));
}

void FrontEndManager::post_getTournamentJoin(const std::string& tournamentId) {
    const rest::Fields fields{UserIdField(), {"tourId", tournamentId}, {"name", Account::username}};
    StartRoutine(rest::OnReply(Tournament("join", fields), [](const Reply& reply) {
        if (reply.ok) return rest::Deliver(onTournamentJoin, reply.json);
        Lumbermill::Log("Join unsuccessful. Error text: " + reply.error);
        // Only a failure takes the waiting screen away here; a success just delivers the reply.
        PopUpsListener::Call(&PopUpsListener::SetWaitingScreen, false, 0.F, false);
    }));
}

// An ordinary function that returns the routine of OnSuccess, for the caller to run. `index` is
// not sent to the server: it is added to the answer, so that listeners can tell which entry it
// belongs to.
Routine FrontEndManager::post_getTournamentUserPosition(std::string tournamentId, int index) {
    const auto request = Tournament("userPosition", {UserIdField(), {"tourId", std::move(tournamentId)}});
    return rest::OnSuccess(
        request, [index](const JsonNode& standing) { onTournamentUserPosition.Emit(standing.With("index", index)); });
}

}  // namespace orvenda
