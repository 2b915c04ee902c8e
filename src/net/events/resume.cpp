/*
 * Handles the server's welcome on the main thread and restores the game that it may carry. With a
 * game, the coroutine waits for the game configuration and then lets `ResumeGame` refill the
 * table; without one, it asks for the lobby's offers. Unless the connection has gone meanwhile,
 * both ways end by taking down the waiting screen and releasing the events held back.
 */
#include "net/badges_listener.hpp"
#include "net/convert.hpp"
#include "net/events/connection.hpp"
#include "net/events/payload.hpp"
#include "net/front_end_manager.hpp"
#include "net/lobby_listener.hpp"

namespace orvenda {
namespace {

using namespace payload;

constexpr int kNoBid = -1;

// The starting seat belongs to the current hand, so it is read only when there is one and is 0
// otherwise.
ResumedPlay ReadPlay(const JsonNode& game) {
    const JsonNode team0 = Object(game["team0"]);
    const JsonNode team1 = Object(game["team1"]);
    return {.currentHand = Cards(game["currentHand"]),
            .handStartFrom = game["currentHand"].HasValue() ? Int(game["handStartFrom"]) : 0,
            .state = Int(game["state"]),
            .roundScores = {Int(team0["score"]), Int(team1["score"])},
            .globalScores = {Int(team0["globalScore"]), Int(team1["globalScore"])}};
}

Contract ReadLastBid(const JsonNode& bidding) {
    // The doublers' ids are under "user" here, not "userId" as at the end of the bidding.
    return {.userId = Int(bidding["user"]),
            .cardType = Int(bidding["cardType"], kNoBid),
            .contraUser = Doubler(bidding["isContra"], "user"),
            .recontraUser = Doubler(bidding["isRecontra"], "user")};
}

}  // namespace

// The message is taken by value so that it lives in the coroutine across the wait; a reference
// could dangle.
Routine EventHandlers::WELCOME_USER_CB_evt(JsonNode message) {
    // Taken before the wait, after which the connection may be gone. Taking clears the flag, so a
    // second welcome on this connection gets false.
    const bool isFirstOfSession = _connection.TakeFirstWelcomeOfSession();
    if (message["data"].HasValue()) {
        const Handle<Connection> connection = &_connection;
        co_await _manager.get_getGameConfig();
        if (!connection) co_return;  // These handlers went with it, and the next connection gets its own welcome.
        Guarded([&] { ResumeGame(message); });
    } else {
        // The server of a new session may have forgotten the game that the player still sees.
        const MenuListener* menu = MenuListener::Current();
        if (isFirstOfSession && menu && menu->IsInGame())
            Queue([] { MenuListener::Call(&MenuListener::GoMenuFromGame); });
        Queue([this] { _manager.post_getOffers(kOffersInLobby); });
    }
    Queue([] { PopUpsListener::Call(&PopUpsListener::SetWaitingScreen, false, 0.F, false); });
    // Comes after the restoring, so that held events are handled once its calls are queued.
    _connection.ContinueDelayedData();
}

void EventHandlers::ResumeGame(const JsonNode& message) {
    const JsonNode game = Object(message["data"]);
    // Called directly, as this is the main thread already, so the table knows it is resuming
    // before the queued calls below reach it.
    TableListener::Call(&TableListener::SetContinuingLastSession, true);
    Raise(FrontEndManager::onAllowPlay, true, Convert_ToString(game["roomType"]), 0, true);

    Seating seating;
    if (game["users"].HasValue()) seating.users = TakeSeats(game["users"]);
    if (game["tournament"].HasValue()) {
        TournamentListener::Call(&TournamentListener::SetCurrentId, Convert_ToString(game["tournament"]));
    }
    seating.players = Players(game["usersInfo"]);
    SeatPlayers(std::move(seating));

    const int bazarState = Int(game["bazarState"]);
    // The cards are inside "data", but their last places are beside it, at the top of the message.
    Deal deal = Hand(game["cards"], message["lastCardsIndexes"]);
    deal.isBazar = bazarState != kBazarOver;
    Tell(&TableListener::CardsForPlayer, deal);
    Tell(&TableListener::setLastSessionInfo, ReadPlay(game));
    Tell(&TableListener::setLastSessionBazarInfo, ReadLastBid(Object(game["bazarInfo"])), bazarState);
    Raise(FrontEndManager::onContinueLastSession);
}

}  // namespace orvenda
