/*
 * Fixes the numbers by which client and server name events, and builds messages that carry one of
 * them under "event".
 */
#pragma once

#include <cstdint>

#include "net/json.hpp"

namespace orvenda {

/// The numbers of the game's events, in both directions.
enum class EventType : std::int64_t {
    // These values travel in messages, so each is written out and none may be renumbered; gaps in
    // the sequence are harmless. The fixed 64-bit type can hold numbers that have no name here,
    // which is why a switch over it needs a default.
    WELCOME_USER = 0,
    FIND_ROOM = 1,
    JOIN_ROOM = 2,
    GET_CARDS = 4,
    VALID_CARDS = 5,
    UPDATE_GLOBAL_SCORE = 6,
    PLAYED_CARD = 7,
    PLAY = 8,
    UPDATE_ROUND_SCORE = 11,
    TALK = 12,
    WELCOME_USER_CB = 14,
    PLAYERS_INFO = 16,
    ANNOUNCEMENT = 17,
    ANNOUNCEMENT_PUBLIC = 19,
    ALLOW_PLAY = 21,
    FIRST_PLAY = 23,
    FORCE_LEAVE = 24,
    GIFT_SEND = 25,
    GIFT_GET = 26,
    FORCE_LEAVE_USER = 27,
    NEXT = 30,
    PARTNER_REPLAY = 31,
    PARTNER_LEAVE = 32,
    EMOJI_SEND = 34,
    EMOJI_GET = 35,
    CHARGE_USER = 36,
    OPEN_HEYZAP = 56,
    GET_TORUNAMENT_LIST = 57,
    ALLOW_CREATE_FRIENDS_GAME = 58,
    ALLOW_JOIN_FRIENDS_GAME = 59,
    FRIENDS_PARTNER_CHOSEN = 60,
    FRIEND_JOINED = 61,
    FRIEND_LEFT = 62,
    CREATE_FRIENDS_GAME = 63,
    JOIN_FRIENDS_GAME = 64,
    CHOOSE_PARTNER = 65,
    FRIENDS_IN_ROOM = 66,
};

/// The message with "event" added after its own keys.
inline JsonNode WithEvent(const JsonNode& message, EventType type) {
    return message.With("event", static_cast<std::int64_t>(type));
}

/// A message that begins with "event".
inline JsonNode Event(EventType type, std::vector<JsonMember> members = {}) {
    // Inserting at the front keeps the order of the other members: PLAY with a member "card"
    // becomes "event": 8, then "card".
    members.insert(members.begin(), {"event", static_cast<std::int64_t>(type)});
    return JsonNode::Object(std::move(members));
}

}  // namespace orvenda
