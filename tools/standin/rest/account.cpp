/*
 * Answers requests about a player's own account: signing in, figures, prizes, offers, the VIP
 * extras and the delivery form. SignIn finds or makes the account and records a token for it; the
 * other handlers get their player from the request. Prizes and offers are queues on the player
 * that are used up as they are reported, so asking again does not give the same one twice.
 */
#include <nlohmann/json.hpp>

#include "standin/rest/endpoints.hpp"

namespace orvenda::standin::rest {
namespace {

constexpr std::array kDeliveryFields{"fullName", "email", "country", "city", "address", "zipCode", "phone"};

/// The field of each sign-in form that tells one person from another.
const std::map<std::string, std::string> kIdentityFields{{"auth/guest", "uid"},
                                                         {"auth/native", "playerId"},
                                                         {"auth/fb", "access_token"},
                                                         {"auth/vk", "user_id"},
                                                         {"auth/apple", "userId"}};

// The key joins the endpoint and the identity, so the same id in two sign-in forms means two
// accounts. The first identity of all gets the account that already heads the world's players,
// which therefore must not be empty; later new ones get an account of their own with the
// configured profile.
Player& AccountOf(const Request& request) {
    World& world = request.world;
    const std::string identity = request.endpoint + ':' + request.Field(kIdentityFields.at(request.endpoint));
    if (!world.identities.contains(identity)) {
        const bool isFirst = world.identities.empty();
        world.identities[identity] =
            isFirst ? world.players.begin()->first : world.AddAccount("", world.options.profile).id;
    }
    return *world.Find(world.identities[identity]);
}

Json Figures(const Player& player) {
    return {{"out", player.gamesLeft},     {"total", player.games},       {"red", player.chips.red},
            {"green", player.chips.green}, {"yellow", player.chips.gold}, {"edge", player.Edge()},
            {"points", player.points},     {"level", player.level},       {"rate", player.WinRate()}};
}

/// Credits the prizes that wait, and lists them. The sign-in's list can only name chips.
Json HandOverPrizes(const World& world, Player& player, bool namesVip) {
    Json list = Json::array();
    // The exchange empties the queue before the first prize is credited, so none can be handed
    // over a second time.
    for (const Prize& prize : std::exchange(player.prizes, {})) {
        Chips listed = prize.chips;
        player.chips += prize.chips;
        const auto pack = std::ranges::find(world.config.vipPacks, prize.vipPack, &VipPack::id);
        if (pack != world.config.vipPacks.end()) {
            GiveVip(world, player, *pack);
            if (namesVip) {
                list.push_back({{"type", "vip"}, {"amount", 1}, {"chips", ""}, {"vipId", pack->id}});
            } else {
                // Only the listed amount grows here, as the list has no entry for the pack. With a
                // prize of 1,000 red and a pack bonus of 500 red, the sign-in would list 1,500,
                // while Notifications would list the pack and 1,000.
                listed += pack->bonus;
            }
        }
        for (Json entry : ChipList(listed, "chips", "amount")) {
            entry["type"] = "chip";
            list.push_back(entry);
        }
    }
    return list;
}

}  // namespace

Json SignIn(const Request& request) {
    World& world = request.world;
    Player& player = AccountOf(request);
    // The number of tokens so far is the last part, so signing in again gives the account another
    // token while the earlier one stays in the map. Account 1 gets "standin.1.2" when two exist.
    const std::string token = "standin." + std::to_string(player.id) + '.' + std::to_string(world.tokens.size());
    world.tokens[token] = player.id;
    world.stranded.erase(player.id);  // A client that signs in shows no table.

    // Has to come before the reply is built: the chips in Figures and the VIP fields must already
    // include what the prizes brought.
    const Json prizes = HandOverPrizes(world, player, false);
    Json reply = Figures(player);
    reply.update({{"jwt", token},
                  {"userId", player.id},
                  {"bestScore", player.bestScore},
                  {"gender", player.gender},
                  {"bages", BadgeList(player)},
                  {"fast_game", FastGameState(world, player)},
                  {"vip", world.IsVip(player)},
                  {"vipDt", world.IsVip(player) ? player.vipEnd.count() : 0},
                  {"fullName", player.name},
                  {"avatar", player.avatarUrl}});
    if (!prizes.empty()) reply["notificationPrize"] = prizes;
    return reply;
}

Json UserUpdates(const Request& request) {
    return Figures(request.User());
}

Json Notifications(const Request& request) {
    return {{"success", true}, {"notifications", HandOverPrizes(request.world, request.User(), true)}};
}

// Gives at most one offer a request, the oldest for that state, and an empty array when none is
// left. A veteran starts with two for state 1: the first request gets RateUs, the second Update,
// the third nothing.
Json Offers(const Request& request) {
    auto& offers = request.User().offers;
    const auto offer = std::ranges::find(offers, request.Number("state"), &Offer::state);
    if (offer == offers.end()) return Json::array();
    Json entry{
        {"type", offer->type}, {"showCloseButton", offer->showCloseButton}, {"showOkButton", offer->showOkButton}};
    if (offer->type == Offer::Link) entry["url"] = "https://example.org/";
    // Erasing invalidates the iterator, so the entry is filled in before this.
    offers.erase(offer);
    return Json::array({entry});
}

Json ChangeVipName(const Request& request) {
    Player& player = request.SignedInUser();
    const bool isAllowed = request.world.IsVip(player) && !request.Field("vipName").empty();
    if (isAllowed) player.name = request.Field("vipName");
    return {{"status", isAllowed}};
}

// The status tells whether the player is VIP, so it is true even when there was nothing to erase.
Json EraseLeaveRate(const Request& request) {
    Player& player = request.SignedInUser();
    if (request.world.IsVip(player)) player.gamesLeft = 0;
    return {{"status", request.world.IsVip(player)}};
}

// The stored fields stand beside the status, not in an object of their own. Until a form has been
// accepted there is only the status.
Json DeliveryDetails(const Request& request) {
    Json reply{{"status", true}};
    for (const auto& [name, value] : request.SignedInUser().deliveryDetails) reply[name] = value;
    return reply;
}

// All or nothing: one empty field, or a configuration that turns the form down, leaves the details
// stored earlier untouched.
Json SubmitRealCardForm(const Request& request) {
    Player& player = request.SignedInUser();
    const bool isAccepted =
        request.world.config.acceptsRealCardForm &&
        std::ranges::none_of(kDeliveryFields, [&](auto name) { return request.Field(name).empty(); });
    if (isAccepted) {
        for (const char* name : kDeliveryFields) player.deliveryDetails[name] = request.Field(name);
    }
    return {{"status", isAccepted}};
}

// Nothing of the report is kept. The player is looked up as a signed-in user before the common
// answer is given.
Json ReportUser(const Request& request) {
    request.SignedInUser();
    return Acknowledge(request);
}

Json Acknowledge(const Request& request) {
    request.User();
    return {{"status", true}};
}

}  // namespace orvenda::standin::rest
