/*
 * Builds the offer that the server starts with: rooms, wheel, VIP packs, gifts and tournaments.
 * The tournaments' dates are counted from the `now` passed in, so they keep their state whatever
 * the clock says. A veteran gets the same lists with extras switched on and three prices raised at
 * the end.
 */
#include "standin/config.hpp"

#include <utility>

namespace orvenda::standin {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;

/// The rewards of the first hundred places, as shares of the first.
std::vector<int> Rewards(int first) {
    std::vector<int> rewards;
    for (const auto& [lastPlace, share] : {std::pair{1, 1}, {2, 2}, {3, 4}, {10, 10}, {25, 20}, {50, 50}, {100, 100}}) {
        // `resize` fills only the places it adds. For a first prize of 100,000, place 2 gets
        // 50,000, place 3 gets 25,000, places 4 to 10 get 10,000 each, and so on down to 1,000 for
        // places 51 to 100. The division drops fractions.
        rewards.resize(lastPlace, first / share);
    }
    return rewards;
}

}  // namespace

Config DefaultConfig(Profile profile, Time now) {
    const bool showsEverything = profile == Profile::Veteran;
    Config config{.friendsDropIn = showsEverything, .realCardOffer = showsEverything};
    // What a room leaves out keeps the defaults of `Room`, so "big", "professional" and "friends"
    // play to 151.
    config.rooms = {
        {"training", {.scoreEnd = 51}},
        {"fast", {.amount = 250, .scoreEnd = 51}},
        {"micro", {.amount = 500, .rake = 50, .scoreEnd = 101}},
        {"classic", {.amount = 1'000, .rake = 100, .minLevel = 40, .scoreEnd = 301}},
        {"big", {.amount = 5'000, .rake = 500, .minLevel = 5}},
        {"professional", {.amount = 20'000, .rake = 2'000, .minLevel = 15}},
        {"bonus", {.amount = 150, .minLevel = 3, .scoreEnd = 101}},
        {"friends", {}},
    };
    // Red takes every other sector; the number beside "discount" is a multiplier, not chips.
    config.wheel = {{"red", 500},   {"green", 20}, {"red", 1'000}, {"discount", 2}, {"red", 250},   {"yellow", 5},
                    {"red", 2'000}, {"green", 50}, {"red", 750},   {"discount", 3}, {"red", 5'000}, {"yellow", 15}};
    config.vipPacks = {
        {1, "week", "zr.1week.vip", days{7}, {.green = 150, .gold = 30}},
        {2, "month", "zr.1month.vip", days{30}, {.green = 750, .gold = 110}},
        {3, "year", "zr.365year.vip", days{365}, {.red = 50'000, .green = 9'000, .gold = 500}},
    };
    config.gifts = {{1, "rose", 2},   {2, "coffee", 3},           {3, "cake", 5},        {4, "horseshoe", 8},
                    {5, "teddy", 12}, {6, "champagne", 20, true}, {7, "ring", 35, true}, {8, "crown", 60, true}};
    // Two days after its start the weekly cup has 4 days and 7 hours to go, while the holiday one
    // has yet to begin. Only for a veteran is the marathon under maintenance.
    config.tournaments = {
        {"weekly", {"Weekly Cup", "Седмична купа"}, now - days{2}, now + days{4} + 7h, 10, Rewards(100'000)},
        {"masters", {"Masters' Night", "Нощ на майсторите"}, now - 3h, now + 9h, 5, Rewards(50'000)},
        {"marathon",
         {"Club Marathon", "Клубен маратон"},
         now - days{9},
         now + days{19},
         12,
         Rewards(500'000),
         showsEverything},
        {"holiday", {"Holiday Open", "Празничен турнир"}, now + days{2}, now + days{5}, 7, Rewards(200'000)},
    };
    if (showsEverything) {
        // Out of a veteran's reach even with all that waits for it, since the refusals are screens too.
        config.rooms["professional"].amount = 50'000;
        config.rooms["bonus"].amount = 1'000;
        // This means the crown, so it must stay last in the list above, or another gift gets the
        // price.
        config.gifts.back().price = 250;
    }
    return config;
}

}  // namespace orvenda::standin
