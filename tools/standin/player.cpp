/*
 * Builds accounts from a profile and does the sums for levels, badges and chips. Profiles are
 * layers: a veteran is first made a regular, then partly overwritten. Level and points have to
 * agree, so both are changed together, and every threshold comes from EdgeOf.
 */
#include "standin/player.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace orvenda::standin {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;

constexpr std::array kBadgeIds{"vardumel",       "chiefAccountant", "godOfMars",    "kingOfCapot",   "luckyThree",
                               "pensioner",      "hasher",          "fourWarriors", "superBlot",     "sniper",
                               "opposition",     "butcher",         "shadowAttack", "don",           "greateVictory",
                               "playTournament", "playBig",         "playProf",     "winTournament", "noTrump"};

// The total experience at which a level ends: 100 for level 1, 300 for level 2, 600 for level 3.
// Level 0 gives 0, which SetLevel needs as the start of level 1.
int EdgeOf(int level) {
    return 50 * level * (level + 1);
}

// Adds in 64 bits, so that the sum cannot overflow before it is capped.
int Sum(int a, int b) {
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<int>::max()));
}

void MakeRegular(Player& player, Time now) {
    player.chips = {.red = 48'250, .green = 1'400, .gold = 185};
    player.SetLevel(18);
    player.games = 412;
    player.wins = 239;
    player.gamesLeft = 9;
    player.bestScore = 187;
    // Spreads the badges over all levels: 3, 2, 1, 0, 5, 4 and again from 3. Each count lies
    // halfway to the next goal, so no reward waits: level 3 gets (50 + 100) / 2 = 75. At the top
    // level it is the last goal, 250.
    for (int index = 0; Badge & badge : player.badges) {
        badge.level = (3 + 5 * index++) % (kTopBadgeLevel + 1);
        const int reached = badge.level > 0 ? BadgeGoal(badge.level) : 0;
        badge.count = badge.level < kTopBadgeLevel ? (reached + BadgeGoal(badge.level + 1)) / 2 : reached;
    }
    player.tournaments["weekly"] = {262, 118, 274};
    player.history = {{"Spring Cup", "Пролетна купа", now - days{6}, 1, 100'000},
                      {"Masters' Night", "Нощ на майсторите", now - days{13}, 3, 25'000},
                      {"Weekly Cup", "Седмична купа", now - days{20}, 2, 50'000},
                      {"Club Marathon", "Клубен маратон", now - days{34}, 47, 2'000},
                      {"Weekly Cup", "Седмична купа", now - days{41}, 412, 0}};
}

void MakeVeteran(Player& player, Time now, Duration vip) {
    player.chips = {.red = 14'500, .green = 60, .gold = 45};
    player.vipEnd = now + vip;
    // One level down and up again ends at level 18 as before, but now with 18 waiting in
    // `newLevels`.
    player.SetLevel(player.level - 1);
    player.LevelUp();
    player.prizes = {{.chips = {.red = 1'000}}};
    player.offers = {{.type = Offer::RateUs, .state = 1}, {.type = Offer::Update, .state = 1}};
    player.discount = {.multiplier = 2, .end = now + 2h};
    // The loop in MakeRegular left these two at levels 4 and 1, below the top, so EarnBadge does
    // raise their counts, to 250 and 25.
    player.EarnBadge("pensioner");
    player.EarnBadge("greateVictory");
    player.hasNewBadgeLevel = true;
}

}  // namespace

Chips& Chips::operator+=(const Chips& more) {
    return *this = {Sum(red, more.red), Sum(green, more.green), Sum(gold, more.gold)};
}

// The level is set first because Edge() reads it. Level 18 runs from 15,300 to 17,100, which puts
// the points at 15,900.
void Player::SetLevel(int newLevel) {
    level = newLevel;
    points = (2 * EdgeOf(level - 1) + Edge()) / 3;
}

void Player::Gain(int experience) {
    points += experience;
    while (points >= Edge()) newLevels.push_back(++level);
}

// Gains just what is missing to the edge of the last level to be passed. From level 1, two levels
// mean 300 points in all, and Gain then stops at level 3.
void Player::LevelUp(int levels) {
    Gain(EdgeOf(level + levels - 1) - points);
}

int Player::Edge() const {
    return EdgeOf(level);
}

Badge& Player::BadgeOf(std::string_view badgeId) {
    const auto found = std::ranges::find(badges, badgeId, &Badge::id);
    if (found == badges.end()) throw std::out_of_range{"no badge " + std::string{badgeId}};
    return *found;
}

void Player::EarnBadge(std::string_view badgeId) {
    Badge& badge = BadgeOf(badgeId);
    if (badge.level < kTopBadgeLevel) badge.count = BadgeGoal(badge.level + 1);
}

// Any level outside 1 to 5 throws `std::out_of_range`, so callers test for level 0 and the top
// level first.
int BadgeGoal(int level) {
    static constexpr std::array<int, kTopBadgeLevel> kGoals{10, 25, 50, 100, 250};
    return kGoals.at(level - 1);
}

// The badges have to be in place before the profile is applied: MakeRegular walks through them,
// and EarnBadge throws for one that is not there.
Player MakePlayer(int id, std::string name, Profile profile, Time now, Duration veteranVip) {
    Player player{.id = id, .name = std::move(name), .chips = {.red = 5'000, .green = 200, .gold = 30}};
    for (const char* badgeId : kBadgeIds) player.badges.push_back({badgeId});
    if (profile != Profile::New) MakeRegular(player, now);
    if (profile == Profile::Veteran) MakeVeteran(player, now, veteranVip);
    return player;
}

}  // namespace orvenda::standin
