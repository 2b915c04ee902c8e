#pragma once

#include <list>
#include <map>
#include <random>
#include <set>
#include <string>

#include "standin/server.hpp"
#include "standin/sockets.hpp"
#include "standin/table/table.hpp"

namespace orvenda::standin {

/// Everything that the server remembers. Its jobs are functions over this, a source file each.
struct World {
    World(const Options& startOptions, Clock clock, Config& serverConfig, Faults& serverFaults);

    /// A number from 0 to below `count`, the same with every standard library.
    int Chance(int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); }
    bool IsVip(const Player& player) const { return player.vipEnd > now(); }

    Player& AddAccount(std::string name, Profile profile);
    /// A bot's account, or a made-up friend's, with a plausible past.
    Player& AddStranger();
    Player* Find(int userId);
    /// The table at which a person sits, or null.
    Table* TableOf(const Player& player);

    const Options options;
    const Clock now;
    Config& config;
    Faults& faults;
    std::mt19937 random;

    std::map<int, Player> players;
    std::map<std::string, int> identities;  ///< Who signed in as which account.
    std::map<std::string, int> tokens;
    std::set<std::string> receipts;  ///< Those already credited.
    /// Whose table went on without them, and whose client may still be showing it.
    std::set<int> stranded;

    Sockets sockets{*this};
    std::list<Table> tables;
    int tablesOpened = 0;

    std::vector<ReceivedRequest> requests;
    std::vector<ReceivedEvent> events;
};

/// A name for the made-up person with that number.
std::string MadeUpName(int number);

}  // namespace orvenda::standin
