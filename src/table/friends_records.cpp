/*
 * Turns the user objects in a friends' table's messages into player records. Both constructors use
 * one reader, so an empty seat comes out the same way in either message.
 */
#include "table/friends_records.hpp"

#include "net/json.hpp"

namespace orvenda {
namespace {

UserInfo ReadUserInfo(const JsonNode& json) {
    // An object without members is an empty seat. Without this test it would become a player with
    // id 0 and an empty name.
    if (json.Members().empty()) return std::nullopt;
    PlayerRecord player{.userId = json["userId"].Int(),
                        .username = json["username"].String(),
                        .name = json["name"].String(),
                        .avatar = json["avatarUrl"].String(),
                        .total = json["total"].Int(),
                        .level = json["level"].Int(),
                        .gender = json["gender"].Int(),
                        .isBot = json["isBot"].Bool(),
                        .isVIP = json["isVIP"].Bool(),
                        .badgeLevel = json["bagesLevel"].Int(),
                        .rate = json["rate"].Float()};
    for (const JsonNode& gift : json["gifts"].Elements()) player.gifts.push_back(gift.Int());
    return player;
}

}  // namespace

FriendJoinedData::FriendJoinedData(const JsonNode& message) : userInfo{ReadUserInfo(message["userInfo"])} {}

PartnerSelectedData::PartnerSelectedData(const JsonNode& message) {
    // Empty seats are stored too, so that a user's index remains the place in the order of play.
    for (const JsonNode& user : message["users"].Elements()) users.push_back(ReadUserInfo(user));
}

}  // namespace orvenda
