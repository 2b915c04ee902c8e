/*
 * Sells chips, VIP time and tickets, and hands out what videos and the wheel give. Timed gains
 * follow one pattern: the player holds the moment from which the next one is due, the endpoints
 * that ask compare it with world.now(), and the endpoint that grants the gain checks it again
 * before moving it on. Purchases go by world.receipts instead, which holds the receipts already
 * credited. BuyChips and VideoWatched reply with new totals, not with gains.
 */
#include <nlohmann/json.hpp>

#include "standin/rest/endpoints.hpp"

namespace orvenda::standin::rest {
namespace {

using namespace std::chrono_literals;

constexpr int kGoldPacks[] = {30, 110, 500};
constexpr int kHighestMultiplier = 4;
/// The gain by which the client knows the red pack that comes with a real card.
constexpr int kRealCardPack = 15'500;
constexpr Duration kTicketLife = 24h;
constexpr Duration kWheelInterval = 24h;
constexpr Duration kWheelDiscountLife = 1h;

bool Names(const std::string& receipt, const std::string& product) {
    return receipt.find(product) != std::string::npos;
}

/// What the chip pack that a receipt names is worth.
Chips ChipsOf(const Config& config, const std::string& receipt) {
    for (const int gold : kGoldPacks) {
        if (Names(receipt, "zr." + std::to_string(gold) + ".goldchip")) return {.gold = gold};
    }
    for (int multiplier = 1; multiplier <= kHighestMultiplier; ++multiplier) {
        // A receipt with zr.13000.red gives 13000 and one with zrx2.13000.red gives 26000. The dot
        // after the prefix keeps one row from matching another's receipt.
        const std::string row = multiplier == 1 ? "zr." : "zrx" + std::to_string(multiplier) + '.';
        for (const int red : kRedPacks) {
            if (!Names(receipt, row + std::to_string(red) + ".red")) continue;
            // With realCardOffer set, the first red pack gives kRealCardPack whatever the
            // multiplier.
            return {.red = config.realCardOffer && red == kRedPacks[0] ? kRealCardPack : red * multiplier};
        }
    }
    throw Refusal{"the receipt names no product"};
}

/// The new totals of the colours that a purchase raised.
Json Totals(const Player& player, const Chips& bought) {
    Json totals = Json::object();
    if (bought.red > 0) totals["red"] = player.chips.red;
    if (bought.green > 0) totals["green"] = player.chips.green;
    if (bought.gold > 0) totals["yellow"] = player.chips.gold;
    return totals;
}

}  // namespace

void GiveVip(const World& world, Player& player, const VipPack& pack) {
    // Time still left is kept: a 30-day pack bought with 3 days to go ends in 33 days, while an
    // expired VIP starts from now.
    player.vipEnd = std::max(player.vipEnd, world.now()) + pack.length;
    player.chips += pack.bonus;
}

// Any text that contains a product's id is a receipt for it. One that comes again is answered and not credited again.
Json BuyChips(const Request& request) {
    World& world = request.world;
    const std::string& receipt = request.Field("receipt");
    // The id sits inside the JSON text of "params", so a temporary Request lends its User lookup.
    // The Player belongs to the world and outlives that Request.
    Player& player = Request{world, "", {{"userId", Parse(request.Field("params")).at("userId")}}}.User();
    for (const VipPack& pack : world.config.vipPacks) {
        if (!Names(receipt, pack.product)) continue;
        if (world.receipts.insert(receipt).second) GiveVip(world, player, pack);
        Json reply = Totals(player, pack.bonus);
        reply.update({{"vipDt", player.vipEnd.count()}, {"fullName", player.name}});
        return reply;
    }
    // Throws before the receipt is stored, so one that names no product leaves no trace in
    // world.receipts.
    const Chips bought = ChipsOf(world.config, receipt);
    if (world.receipts.insert(receipt).second) player.chips += bought;
    return Totals(player, bought);
}

Json BuyTicket(const Request& request) {
    World& world = request.world;
    Player& player = request.User();
    // Without a configured price the ticket is free.
    const int price = world.config.friendsGamePrice.value_or(0);
    if (player.chips.gold < price) return {{"success", false}, {"error", true}, {"code", -1}};
    player.chips.gold -= price;
    // The id in it keeps two hosts from getting the same.
    player.ticket = {std::to_string(10 + world.Chance(90)) + std::to_string(player.id), world.now() + kTicketLife};
    return {{"success", true},
            {"error", false},
            {"code", 0},
            {"friendsGamePass", player.ticket.password},
            {"friendsGameTimer", kTicketLife.count()}};
}

Json MayWatchVideo(const Request& request) {
    const Duration wait = request.User().nextVideo - request.world.now();
    // A wait of exactly zero counts as over, in line with the check in VideoWatched.
    return wait > Duration::zero() ? Json{{"status", false}, {"ms", wait.count()}} : Json{{"status", true}};
}

Json VideoWatched(const Request& request) {
    const World& world = request.world;
    Player& player = request.User();
    if (world.now() < player.nextVideo) return {{"error", true}};
    player.nextVideo = world.now() + world.config.videoInterval;
    player.chips += {.red = world.config.videoChips};
    return {{"red", player.chips.red}};
}

Json FastGameVideoWatched(const Request& request) {
    const World& world = request.world;
    Player& player = request.User();
    if (world.now() >= player.nextFastGameVideo) {
        player.nextFastGameVideo = world.now() + world.config.fastGameInterval;
        player.hasFastGame = true;
    }
    // True also after a video that came too early, if a fast game is still in hand.
    return {{"status", player.hasFastGame}};
}

Json FastGameState(const World& world, const Player& player) {
    // Without the max, a moment already past would be sent as a negative wait, and the test for
    // zero below would fail.
    const Duration wait = std::max(player.nextFastGameVideo - world.now(), Duration::zero());
    return {{"game", {{"allowed", player.hasFastGame}, {"willBeAvailableIn", wait.count()}}},
            {"video", {{"allowed", !player.hasFastGame && wait == Duration::zero()}}}};
}

Json FastGame(const Request& request) {
    return FastGameState(request.world, request.User());
}

Json Wheel(const Request& request) {
    const Player& player = request.User();
    Json sectors = Json::array();
    for (const Sector& sector : request.world.config.wheel) {
        const std::string figure = std::to_string(sector.amount);
        if (sector.kind == "discount") {
            sectors.push_back({{"kind", sector.kind},
                               {"text", 'x' + figure},
                               {"type", sector.amount},
                               {"date", kWheelDiscountLife.count()}});
        } else {
            sectors.push_back({{"kind", sector.kind}, {"text", figure}});
        }
    }
    // The segment is drawn before the spin, so the client can know the very sector that WheelSpun
    // pays.
    return {{"allowed", request.world.now() >= player.nextWheel}, {"segment", player.wheelSector}, {"data", sectors}};
}

Json WheelSpun(const Request& request) {
    World& world = request.world;
    Player& player = request.User();
    if (world.now() < player.nextWheel) return {{"status", false}};
    // Throws if the wheel has no sector at that index, which Run turns into a 400.
    const Sector& sector = world.config.wheel.at(player.wheelSector);
    // Only the colour that matches the kind gets the amount: a green sector of 50 gives {0, 50,
    // 0}, and a discount gives no chips.
    const auto amountOf = [&](const char* kind) { return sector.kind == kind ? sector.amount : 0; };
    player.chips += {amountOf("red"), amountOf("green"), amountOf("yellow")};
    if (sector.kind == "discount") player.discount = {sector.amount, world.now() + kWheelDiscountLife};
    player.nextWheel = world.now() + kWheelInterval;
    // Drawn after the old sector has been paid; this becomes the segment that Wheel reports next.
    player.wheelSector = world.Chance(static_cast<int>(world.config.wheel.size()));
    return {{"status", true}};
}

}  // namespace orvenda::standin::rest
