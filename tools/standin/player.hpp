#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "standin/time.hpp"

namespace orvenda::standin {

struct Chips {
    int red = 0;
    int green = 0;
    int gold = 0;

    bool operator==(const Chips&) const = default;
    /// Each figure stops at the largest that the client can read.
    Chips& operator+=(const Chips& more);
};

/// Something given to a player out of the blue: chips, or the VIP pack with the id `vipPack`.
struct Prize {
    Chips chips;
    int vipPack = 0;
};

/// Red packs are worth `multiplier` (2 to 4) times as much until `end`.
struct Discount {
    int multiplier = 1;
    Time end{};
};

struct Offer {
    enum Type : int { RateUs = 1, Update = 2, Link = 3 };

    Type type = RateUs;
    int state = 3;  ///< Which of the client's questions it answers: 3 in the lobby, 1 after a won game.
    bool showCloseButton = true;
    bool showOkButton = true;
};

/// The right to open a friends' table.
struct Ticket {
    std::string password;
    Time end{};
};

struct Badge {
    std::string id;
    int level = 0;  ///< 0 to 5. It rises, one level a time, when the client asks for its badge rewards.
    int count = 0;
};

/// A finished tournament in a player's history.
struct PastTournament {
    std::string english;
    std::string bulgarian;
    Time end{};
    int position = 0;
    int reward = 0;
};

/// An account. A test may change any field at any time: the client sees it with the next reply that carries it.
struct Player {
    int id = 0;
    std::string name;
    int gender = 0;
    std::string avatarUrl;
    /// It has no client: the server takes its turns as promptly as a bot's.
    bool isScripted = false;

    Chips chips;
    int level = 1;
    int points = 0;  ///< All the experience ever gained.
    int games = 0;
    int wins = 0;
    int gamesLeft = 0;  ///< Games walked out of.
    int bestScore = 0;
    Time vipEnd{};
    std::vector<int> gifts;  ///< Received, by id.

    /// What waits for the client to ask. Chips are credited as they are reported, and each is reported once.
    std::vector<int> newLevels;
    std::vector<Prize> prizes;
    std::vector<Offer> offers;
    bool hasNewBadgeLevel = false;

    Discount discount;
    Ticket ticket;
    Time nextWheel{};
    int wheelSector = 0;  ///< Where the next spin ends: an index of `Config::wheel`.
    Time nextVideo{};
    Time nextFastGameVideo{};
    bool hasFastGame = false;                            ///< Its video was watched and the game not yet played.
    std::map<std::string, std::string> deliveryDetails;  ///< Of the real-card form.

    std::vector<Badge> badges;
    int badgeLevel = 0;
    std::map<std::string, std::vector<int>> tournaments;  ///< Those joined, by id, with the score of each game played.
    std::vector<PastTournament> history;

    /// Puts the player a third of the way through a level, with no level-up to report.
    void SetLevel(int newLevel);
    /// Adds experience; each level that it reaches waits in `newLevels`.
    void Gain(int experience);
    /// Rises by whole levels, which wait in `newLevels`.
    void LevelUp(int levels = 1);
    /// The experience at which the next level begins.
    int Edge() const;
    double WinRate() const { return games > 0 ? static_cast<double>(wins) / games : 0; }

    /// Throws `std::out_of_range` for an id that is none of the twenty.
    Badge& BadgeOf(std::string_view badgeId);
    /// Brings a badge's count to its next goal, so that its reward waits.
    void EarnBadge(std::string_view badgeId);
};

constexpr int kTopBadgeLevel = 5;
/// The count that a badge's level (1 to 5) needs.
int BadgeGoal(int level);

enum class Profile : std::uint8_t {
    New,      ///< Level 1, a few chips, the wheel ready and nothing else.
    Regular,  ///< Level 18, rich, with badges and tournaments; no VIP, and nothing pops up.
    Veteran,  ///< A regular for whom everything waits, so that each screen of the client can be reached by hand.
};

/// How long a veteran is VIP, from the making of the account: only for a while, so that its end can be seen too.
inline constexpr Duration kVeteranVip = std::chrono::minutes{10};

Player MakePlayer(int id, std::string name, Profile profile, Time now, Duration veteranVip = kVeteranVip);

}  // namespace orvenda::standin
