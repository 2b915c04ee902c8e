/*
 * Turns the world's configuration into the JSON replies for rooms, packs, festivals and gifts.
 * Each reply is built afresh from the current configuration, so a change to it shows in the next
 * one. Only GameConfig adds something of the player's own, the discount.
 */
#include <nlohmann/json.hpp>

#include "standin/rest/endpoints.hpp"

namespace orvenda::standin::rest {
namespace {

constexpr int kInviteChips = 1'000;

// The level for tournaments is listed as if it were one more room, with `minLevel` as its only
// field.
Json Rooms(const Config& config) {
    Json rooms{{"tournaments", {{"minLevel", config.tournamentLevel}}}};
    for (const auto& [type, room] : config.rooms) {
        rooms[type] = {{"amount", room.amount},
                       {"rake", room.rake},
                       {"minLevel", room.minLevel},
                       {"disabled", room.disabled},
                       {"scoreEnd", room.scoreEnd}};
    }
    return rooms;
}

// Only the first pack can carry gift cards, and only while the real-card offer is on.
Json RedPacks(const Config& config) {
    Json packs = Json::array();
    for (const int amount : kRedPacks) {
        packs.push_back({{"amount", amount}, {"giftCards", config.realCardOffer && amount == kRedPacks[0]}});
    }
    return packs;
}

Json VipPacks(const Config& config) {
    Json packs = Json::array();
    for (const VipPack& pack : config.vipPacks) {
        packs.push_back({{"id", pack.id},
                         {"show", true},
                         {"type", pack.type},
                         {"bonus", ChipList(pack.bonus, "type", "amount")},
                         {"giftCards", config.realCardOffer && pack.type == "year"}});
    }
    return packs;
}

}  // namespace

Json GameConfig(const Request& request) {
    const Config& config = request.world.config;
    const Discount& discount = request.User().discount;
    // This is the time left, not a moment, and it never falls below zero. An expired discount
    // keeps its multiplier on the player, so the next line puts 1 in its place: a multiplier of 3
    // that ended a minute ago is sent as 1 with 0 left.
    const auto left = std::max(discount.end - request.world.now(), Duration::zero()).count();
    const int multiplier = left > 0 ? discount.multiplier : 1;
    Json reply{{"rooms", Rooms(config)},
               {"fastGameTime", config.fastGameInterval.count()},
               {"packs", {{"chips", RedPacks(config)}, {"hotOfferType", multiplier}, {"endDateTime", left}}},
               {"vipPacks", VipPacks(config)},
               {"freeChips",
                {{{"type", "watch"}, {"amount", config.videoChips}}, {{"type", "invite"}, {"amount", kInviteChips}}}},
               {"videoAddsData", config.videoNetworks},
               {"discount", {{"discountType", multiplier}, {"discountTimer", left}}}};
    // Without a price the key is left out altogether, rather than sent as null.
    if (config.friendsGamePrice) reply["friendsGamePrice"] = *config.friendsGamePrice;
    return reply;
}

Json Festivals(const Request& request) {
    Json festivals = Json::array();
    if (request.world.config.newYear) festivals.push_back({{"title", "New_Year"}});
    return festivals;
}

// The image links are built on the Host header, so they lead back to whatever address the client
// used to get here. Without that header there is nothing to build them on, and the request is
// refused.
Json Gifts(const Request& request) {
    const auto host = request.headers.find("host");
    if (host == request.headers.end()) throw Refusal{"Host is missing"};
    Json gifts = Json::array();
    for (const Gift& gift : request.world.config.gifts) {
        // The order is the size of the list before this entry joins it, so the gifts count 0, 1, 2
        // as they stand in the configuration.
        gifts.push_back({{"name", gift.name},
                         {"currency", "yellow"},
                         {"price", gift.price},
                         {"id", gift.id},
                         {"inGameGift", true},
                         {"show", true},
                         {"vip", gift.vip},
                         {"order", gifts.size()},
                         {"src", "http://" + host->second + "/gifts/" + gift.name + ".png"}});
    }
    return {{"gifts", gifts}};
}

}  // namespace orvenda::standin::rest
