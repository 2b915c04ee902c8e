/*
 * Pays a player's rewards for new levels and badge levels and tells the client what was paid.
 * LevelUps goes by the userId field, while Badges and BadgeRewards need a token. The paying
 * endpoints change the player as they pay, by emptying newLevels, raising a badge's level or
 * clearing hasNewBadgeLevel, so a repeated request does not pay the same reward twice.
 */
#include <nlohmann/json.hpp>

#include "standin/rest/endpoints.hpp"

// The client adds these rewards to the totals that it was told before, so each is credited as it is reported.
namespace orvenda::standin::rest {
namespace {

constexpr Chips kBadgeLevelReward{.red = 10'000, .green = 300, .gold = 25};

// Gold grows in steps of three levels: level 7 gives 1750 red, 70 green and 2 + 7 / 3 = 4 gold.
Chips LevelReward(int level) {
    return {.red = 250 * level, .green = 10 * level, .gold = 2 + level / 3};
}

Chips BadgeReward(int level) {
    return {.red = 500 * level, .gold = 2 * level};
}

Json RewardList(const Chips& chips) {
    return ChipList(chips, "type", "chip");
}

}  // namespace

Json LevelUps(const Request& request) {
    Player& player = request.User();
    Json bonus = Json::array();
    for (const int level : std::exchange(player.newLevels, {})) {
        player.chips += LevelReward(level);
        bonus.push_back({{"level", level}, {"prize", ChipList(LevelReward(level), "type", "amount")}});
    }
    return {{"status", !bonus.empty()}, {"bonus", bonus}};
}

Json BadgeList(const Player& player) {
    Json list = Json::array();
    for (const Badge& badge : player.badges) {
        const int next = badge.level + 1;
        const bool hasNext = next <= kTopBadgeLevel;
        // At the top level the three "next" fields stay in the reply as null.
        list.push_back({{"count", badge.count},
                        {"bage", badge.id},
                        {"level", badge.level},
                        {"nextLevel", hasNext ? Json(next) : Json()},
                        {"nextLevelCount", hasNext ? Json(BadgeGoal(next)) : Json()},
                        {"nextLevelReward", hasNext ? RewardList(BadgeReward(next)) : Json()}});
    }
    return list;
}

Json Badges(const Request& request) {
    return BadgeList(request.SignedInUser());
}

Json BadgeRewards(const Request& request) {
    Player& player = request.SignedInUser();
    Json rewards = Json::array();
    for (Badge& badge : player.badges) {
        // A badge rises one level a request: if its count already meets two goals, the second is
        // paid at the next request.
        if (badge.level >= kTopBadgeLevel || badge.count < BadgeGoal(badge.level + 1)) continue;
        // The increment comes first, so the reward is that of the level just reached: going from 2
        // to 3 pays 1500 red and 6 gold.
        const Chips reward = BadgeReward(++badge.level);
        player.chips += reward;
        Json entry{{"bage", badge.id},
                   {"level", badge.level},
                   {"currentProgress", badge.count},
                   {"reward", RewardList(reward)}};
        if (const int next = badge.level + 1; next <= kTopBadgeLevel) {
            entry["nextLevel"] = {{"count", BadgeGoal(next)}, {"reward", RewardList(BadgeReward(next))}};
        }
        rewards.push_back(entry);
    }
    if (std::exchange(player.hasNewBadgeLevel, false)) {
        player.chips += kBadgeLevelReward;
        rewards.push_back(
            {{"bage", "bagesLevelUp"}, {"level", ++player.badgeLevel}, {"reward", RewardList(kBadgeLevelReward)}});
    }
    return rewards;
}

}  // namespace orvenda::standin::rest
