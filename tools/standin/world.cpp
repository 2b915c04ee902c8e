/*
 * Keeps the accounts and finds them, and their tables, again. An account's id, made-up name and
 * gender all come from the count of accounts before it. The draws share one seeded generator, so
 * adding or moving one changes those that follow.
 */
#include "standin/world.hpp"

#include <array>

namespace orvenda::standin {
namespace {

constexpr int kFirstUserId = 1001;

/// Men and women take turns, so that a number gives the gender too.
constexpr std::array kNames{"Dimitar", "Desi",  "Ognyan", "Ралица", "Todor",  "Iva",    "Bogdan", "Neda",
                            "Христо",  "Zlata", "Martin", "Sonya",  "Plamen", "Калина", "Rumen",  "Tanya"};

}  // namespace

World::World(const Options& startOptions, Clock clock, Config& serverConfig, Faults& serverFaults)
    : options(startOptions), now(std::move(clock)), config(serverConfig), faults(serverFaults), random(options.seed) {
    AddAccount("Kaloyan", options.profile);
}

Player& World::AddAccount(std::string name, Profile profile) {
    // The map's size serves as the number, so ids stay unique only while no account is erased: the
    // first gets 1001, the third 1003.
    const int number = static_cast<int>(players.size());
    const int id = kFirstUserId + number;
    Player& player = players[id] =
        MakePlayer(id, name.empty() ? MadeUpName(number) : std::move(name), profile, now(), options.veteranVip);
    player.gender = number % 2;
    // An empty wheel counts as one sector, as `Chance` divides by its argument.
    player.wheelSector = Chance(static_cast<int>(std::max<std::size_t>(config.wheel.size(), 1)));
    return player;
}

Player& World::AddStranger() {
    Player& player = AddAccount("", Profile::Regular);
    player.isScripted = true;
    player.tournaments.clear();
    player.SetLevel(2 + Chance(60));
    // At level 10 and a factor of 20 that is 200 games, of which 40 to 64 percent are won.
    player.games = player.level * (15 + Chance(15));
    player.wins = player.games * (40 + Chance(25)) / 100;
    if (Chance(4) == 0) player.vipEnd = now() + std::chrono::days{30};
    return player;
}

Player* World::Find(int userId) {
    const auto found = players.find(userId);
    return found == players.end() ? nullptr : &found->second;
}

Table* World::TableOf(const Player& player) {
    for (Table& table : tables) {
        if (table.SeatOf(player) != kNobody) return &table;
    }
    return nullptr;
}

std::string MadeUpName(int number) {
    // The list's even length keeps names and genders in step when it wraps: number 17 gives entry
    // 1, both odd.
    return kNames[number % kNames.size()];
}

}  // namespace orvenda::standin
