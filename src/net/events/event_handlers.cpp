/*
 * Dispatches each incoming event number to its handler, and holds the handlers for rooms, seats,
 * gifts, emojis and charges. A handler reads the message on the thread that routes it and queues
 * an action with plain values, which the connection hands to the main thread. A value that cannot
 * be read therefore throws on the routing thread, and what was queued before it still runs. The
 * player's team is the one piece of state written here; it is noted while the seats are read, and
 * the score handlers depend on it.
 */
#include "net/events/event_handlers.hpp"

#include "net/convert.hpp"
#include "net/events/connection.hpp"
#include "net/events/payload.hpp"
#include "net/front_end_manager.hpp"
#include "net/lobby_listener.hpp"
#include "net/lumbermill.hpp"

namespace orvenda {
namespace {

using namespace payload;

constexpr int kNotEnoughGold = 2;

}  // namespace

EventHandlers::EventHandlers(FrontEndManager& manager, Connection& connection)
    : _manager(manager), _connection(connection), _playerId(manager.PlayerId()) {}

void EventHandlers::Route(EventType type, const JsonNode& message) {
    using enum EventType;
    switch (type) {
        case JOIN_ROOM: return JOIN_ROOM_evt(message);
        case GET_CARDS: return GET_CARDS_evt(message);
        case VALID_CARDS: return VALID_CARDS_evt(message);
        case UPDATE_GLOBAL_SCORE: return UPDATE_GLOBAL_SCORE_evt(message);
        case PLAYED_CARD: return PLAYED_CARD_evt(message);
        case UPDATE_ROUND_SCORE: return UPDATE_ROUNDE_SCORE_evt(message);
        case TALK: return TALK_evt(message);
        // The welcome is handled by a coroutine that must start on the main thread, because it
        // asks the connection for its first-welcome flag there. The action holds its own copy of
        // the message, since the reference may be gone by the time it runs.
        case WELCOME_USER_CB: return Queue([this, message] { _manager.StartRoutine(WELCOME_USER_CB_evt(message)); });
        case PLAYERS_INFO: return PLAYERS_INFO_evt(message);
        case ANNOUNCEMENT_PUBLIC: return ANNOUNCEMENT_PUBLIC_evt(message);
        case ALLOW_PLAY: return ALLOW_PLAY_evt(message);
        case FIRST_PLAY: return FIRST_PLAY_evt(message);
        case FORCE_LEAVE: return FORCE_LEAVE_evt(message);
        case GIFT_SEND: return GIFT_SEND_evt(message);
        case GIFT_GET: return GIFT_evt(message);
        // `Raise` keeps only a reference to the signal, so a signal passed to it must outlive the
        // queued action.
        case FORCE_LEAVE_USER: return Raise(FrontEndManager::onCancelQueue);
        case NEXT: return NEXT_evt(message);
        case PARTNER_LEAVE: return PARTNER_LEAVE_evt(message);
        case EMOJI_GET: return EMOJI_evt(message);
        case CHARGE_USER: return CHARGE_USER_evt(message);
        case GET_TORUNAMENT_LIST: return Queue([this] { _manager.post_getTournamentList(); });
        case ALLOW_CREATE_FRIENDS_GAME: return Raise(_manager.onCreateAllow, message);
        case ALLOW_JOIN_FRIENDS_GAME: return Raise(_manager.onFriendsAllowPlay, message);
        case FRIENDS_PARTNER_CHOSEN: return Raise(_manager.onPartnerChosen, message);
        case FRIEND_JOINED: return Raise(_manager.onFriendJoined, message);
        case FRIEND_LEFT: return Raise(_manager.onFriendLeft, message);
        default: return;
    }
}

void EventHandlers::Queue(Action action) {
    _connection.Queue(std::move(action));
}

void EventHandlers::JOIN_ROOM_evt(const JsonNode& message) {
    const std::string roomId = RawString(message["roomId"]);
    _connection.JoinRoom(roomId);
    Tell(&TableListener::JoinedRoom, roomId);
}

void EventHandlers::PLAYERS_INFO_evt(const JsonNode& message) {
    // Queued before anything is read, so the table leaves the resumed state even if the seats turn
    // out too few or unreadable.
    Tell(&TableListener::SetContinuingLastSession, false);
    const JsonNode table = Object(message.At("data"));
    if (List(table["users"]).size() < kSeatCount) return;
    Raise(_manager.onPlayersInfo);
    // Braced initialisers run in order, so the player's team is already noted if reading the
    // players then throws.
    SeatPlayers({.users = TakeSeats(table["users"]), .players = Players(table["usersInfo"]), .newGame = true});
}

std::array<int, kSeatCount> EventHandlers::TakeSeats(const JsonNode& users) {
    std::array<int, kSeatCount> ids{};
    for (int seat = 0; seat < kSeatCount; ++seat) {
        ids[seat] = Int(users.At(seat));
        // Partners sit opposite each other: seats 0 and 2 are team 0, seats 1 and 3 are team 1.
        // With users 7, 9, 4, 2 and player 4, the seat is 2 and the team 0. If the player is not
        // in the list, the earlier team stays.
        if (ids[seat] == _playerId) _playerTeam = seat % 2;
    }
    return ids;
}

void EventHandlers::SeatPlayers(Seating seating) {
    // The seating moves into the action, which then owns the lists it walks through on the main
    // thread. The users are set before any download starts, so an avatar finds its user at the
    // table.
    Queue([this, seating = std::move(seating)] {
        TableListener::Call(&TableListener::setUsers, seating);
        for (const PlayerRecord& player : seating.players) {
            // In a new game the player's own picture is there already, from the sign-in.
            if (seating.newGame && player.userId == _playerId) continue;
            // The callback copies the id, so it does not depend on the seating still being there
            // when the picture arrives.
            _manager.DownloadAvatar(_manager, player.avatar, player.gender, [id = player.userId](const Sprite& avatar) {
                TableListener::Call(&TableListener::setUserAvatar, avatar, id);
            });
        }
    });
}

void EventHandlers::FORCE_LEAVE_evt(const JsonNode& message) {
    const int userId = Int(message["userId"]);
    // When the player is the one removed, the connection drops the room and the table is told
    // nothing; the table hears only of others.
    if (userId == _playerId) return _connection.ForgetRoom();
    Tell(&TableListener::ForceLeave, userId);
}

void EventHandlers::PARTNER_LEAVE_evt(const JsonNode& message) {
    if (Int(message["userId"]) != _playerId) Tell(&TableListener::PartnerLeave);
}

void EventHandlers::ALLOW_PLAY_evt(const JsonNode& message) {
    // Checked here and not through `RawBool`, which lets a null pass its check: a missing answer
    // must not be taken for a refusal.
    if (!message["allowPlay"].IsBool()) throw JsonError{"\"allowPlay\" is not a boolean"};
    const bool allowed = message["allowPlay"].Bool();
    const std::string roomType = allowed ? RawString(message["roomType"]) : "";
    // A refusal carries its number in "message", and a permission sends 0 in its place. The
    // closing false tells this apart from a resumed game, for which `ResumeGame` raises the same
    // signal with true.
    Raise(FrontEndManager::onAllowPlay, allowed, roomType, allowed ? 0 : Int(message["message"]), false);
}

void EventHandlers::GIFT_SEND_evt(const JsonNode& message) {
    if (Convert_ToBoolean(message["success"])) return Raise(FrontEndManager::onGiftBought, Int(message["giftId"]));
    if (!message["error"].HasValue()) return;
    // "notEnough" is the one error shown to the player; others are logged, and a failure without
    // an error ends silently above.
    if (Convert_ToString(message["error"]) != "notEnough") return Lumbermill::Log("GIFT_SEND::ERROR::CASE NOT DEFINED");
    Queue([] { PopUpsListener::Call(&PopUpsListener::NotEnoughChips, kNotEnoughGold); });
}

void EventHandlers::GIFT_evt(const JsonNode& message) {
    Tell(&TableListener::GiftSent, Int(message["userId"]), Int(message["receiverId"]), Int(message["giftId"]));
}

void EventHandlers::EMOJI_evt(const JsonNode& message) {
    // The conditional needs both operations to have one type, so these two listener methods must
    // keep the same parameters.
    const auto show = Convert_ToBoolean(message["chat"]) ? &TableListener::ChatDialogue : &TableListener::Emoji;
    Tell(show, Int(message["userId"]), Int(message["emojiId"]));
}

void EventHandlers::CHARGE_USER_evt(const JsonNode& message) {
    Queue([this, message] {
        if (Settings::devMode) Lumbermill::Log(message.Text());
        _manager.post_checkNotifications();
    });
}

}  // namespace orvenda
