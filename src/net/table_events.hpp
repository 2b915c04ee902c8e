#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "net/card_deserializer.hpp"

/// What the server says about a table, as plain values. Cards are always within range and the arrays have their sizes
/// (0 stands in for what the server left out); every other number is the server's word, unchecked. A user id of 0 means
/// nobody, and time-outs are milliseconds.
namespace orvenda {

inline constexpr int kSeatCount = 4;

/// A figure for team 0 and one for team 1.
using TeamScores = std::array<int, 2>;

struct PlayerRecord {
    int userId = 0;
    std::string username;
    std::string name;
    std::string avatar;  ///< The picture's address.
    int total = 0;       ///< Games played.
    int level = 0;
    int gender = 0;
    bool isBot = false;
    bool isVIP = false;
    int badgeLevel = 0;
    float rate = 0;  ///< The share of games won, 0 to 1.
    std::vector<int> gifts;
    std::map<std::string, int> badgeLevels;  ///< By badge id.
};

struct Seating {
    std::array<int, kSeatCount> users{};  ///< The user ids in the server's seat order.
    std::vector<PlayerRecord> players;    ///< At most four, in no particular order.
    bool newGame = false;                 ///< False for a game that is resumed.
};

struct Deal {
    std::vector<CardId> cards;     ///< Five at a new deal, three after the bidding, the whole hand when resuming.
    std::vector<int> lastIndices;  ///< Where in the hand the last three cards go.
    std::size_t unreadable = 0;    ///< The server's entries that named no card, which are left out of `cards`.
    bool animate = false;
    bool isBazar = false;
};

struct Turn {
    int userId = 0;
    int startFrom = 0;  ///< In the bidding, the first bidder of this deal.
    int state = 0;
    float timeout = 0;
    bool isBazar = false;
};

struct BiddingStep {
    int state = 0;
    int userId = 0;
    bool pass = false;
    bool isContra = false;
    bool isRecontra = false;
    int cardType = 0;  ///< The contract bid.
    std::array<int, 2> nextUsers{};
    float timeout = 0;
};

struct Contract {
    int userId = 0;  ///< Who holds it.
    int cardType = 0;
    int contraUser = 0;
    int recontraUser = 0;
};

struct Trick {
    std::array<CardId, kSeatCount> cards{};  ///< In the order played.
    int winnerUser = 0;
    int startFrom = 0;  ///< The seat index of the player who led.
};

/// The end of a round, and with `gameEnded` of the game.
struct GlobalScore {
    bool gameEnded = false;
    bool forceEnd = false;
    TeamScores score{};
    bool hasRoundScore = false;  ///< Whether the round's result for both teams came with it.

    // The rest is set only when the game has ended.
    std::string roomType;
    int winnerTeam = 0;
    int currentRedChips = 0;
    int redChips = 0;
    int currentGreenChips = 0;
    int greenChips = 0;
    int edge = 0;
    int exp = 0;
    int bestScore = 0;
    bool isTournament = false;
    int points = 0;  ///< The player's tournament score.
};

struct ScoreRow {
    std::string type;  ///< "Order", "Taken", a declaration's name or "Total".
    int value = 0;
    int multiple = 1;

    bool operator==(const ScoreRow&) const = default;
};

/// How a round's score came about.
struct RoundBreakdown {
    std::vector<ScoreRow> ownRows;
    std::vector<ScoreRow> otherRows;
    /// The card points before rounding, own team first: both -1 when the server gave only the rounded ones, and empty
    /// when it gave none.
    std::vector<int> unroundedPlayerScores;
    std::vector<int> collectedValue;  ///< The rounded card points of team 0 and team 1; empty when there are none.
    bool orderX2 = false;
    bool contraX2 = false;
    bool contraX4 = false;
    std::string ribbonCase;
    std::string ribbonColor;
    int trump = 0;
};

/// Where the play stands in a game that is resumed.
struct ResumedPlay {
    std::vector<CardId> currentHand;  ///< The cards of the current trick, in the order played.
    int handStartFrom = 0;            ///< The seat index of the player who led it.
    int state = 0;
    TeamScores roundScores{};
    TeamScores globalScores{};
};

/// The `bazarState` of a game whose bidding is over.
inline constexpr int kBazarOver = -1;

}  // namespace orvenda
