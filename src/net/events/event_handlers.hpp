#pragma once

#include <array>
#include <atomic>

#include "engine/routine.hpp"
#include "engine/signal.hpp"
#include "net/events/event_type.hpp"
#include "net/table_listener.hpp"

namespace orvenda {

class Connection;
class FrontEndManager;

/// The state code with which the offers are asked for while the player is in the lobby.
inline constexpr int kOffersInLobby = 3;

/// Reads the game's events into plain values, on the thread that routes them, and queues what each means for the table
/// and the lobby. A handler that cannot read on throws; what it has queued by then still runs.
class EventHandlers {
public:
    EventHandlers(FrontEndManager& manager, Connection& connection);

    /// An event without a handler is ignored.
    void Route(EventType type, const JsonNode& message);

private:
    // The room, the lobby and what passes between the seats.
    void JOIN_ROOM_evt(const JsonNode& message);
    void PLAYERS_INFO_evt(const JsonNode& message);
    void FORCE_LEAVE_evt(const JsonNode& message);
    void PARTNER_LEAVE_evt(const JsonNode& message);
    void ALLOW_PLAY_evt(const JsonNode& message);
    void GIFT_SEND_evt(const JsonNode& message);
    void GIFT_evt(const JsonNode& message);
    void EMOJI_evt(const JsonNode& message);
    void CHARGE_USER_evt(const JsonNode& message);

    // Dealing, bidding and play.
    void GET_CARDS_evt(const JsonNode& message);
    void NEXT_evt(const JsonNode& message);
    void TALK_evt(const JsonNode& message);
    void FIRST_PLAY_evt(const JsonNode& message);
    void VALID_CARDS_evt(const JsonNode& message);
    void ANNOUNCEMENT_PRIVATE_evt(const JsonNode& message);
    void PLAYED_CARD_evt(const JsonNode& message);
    void ANNOUNCEMENT_PUBLIC_evt(const JsonNode& message);

    // Scores.
    void UPDATE_ROUNDE_SCORE_evt(const JsonNode& message);
    void UPDATE_GLOBAL_SCORE_evt(const JsonNode& message);

    // The server's welcome; on the main thread.
    Routine WELCOME_USER_CB_evt(JsonNode message);
    void ResumeGame(const JsonNode& message);

    /// Reads the four user ids, and notes the player's team.
    std::array<int, kSeatCount> TakeSeats(const JsonNode& users);
    /// Queues the seating, and the download of the avatars.
    void SeatPlayers(Seating seating);

    void Queue(Action action);

    /// Queues a call on the table.
    template <class Operation, class... Args>
    void Tell(Operation operation, Args... args) {
        Queue([operation, args...] { TableListener::Call(operation, args...); });
    }

    /// Queues the raising of one of the manager's signals.
    template <class... Args, class... Values>
    void Raise(Signal<Args...>& signal, Values... values) {
        Queue([&signal, values...] { signal.Emit(values...); });
    }

    FrontEndManager& _manager;
    Connection& _connection;
    const int _playerId;
    std::atomic<int> _playerTeam = 0;
};

}  // namespace orvenda
