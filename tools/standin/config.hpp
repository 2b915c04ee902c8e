#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "standin/player.hpp"
#include "standin/rules/bidding.hpp"
#include "standin/time.hpp"

namespace orvenda::standin {

struct Room {
    int amount = 0;  ///< The stake, in red chips; in green for the bonus room. A win pays twice as much.
    int rake = 0;    ///< Paid on top of the stake.
    int minLevel = 1;
    int scoreEnd = 151;  ///< At 1 a game is over after one round.
    bool disabled = false;
};

/// One arranged deal. Its seats are counted from the player: 0 the player, 1 right, 2 the partner, 3 left.
struct Deal {
    /// Up to eight card letters a seat (see `Code`), the first five for the bidding. Chance deals the rest.
    PerSeat<std::string> hands;
    int firstBidder = 0;  ///< Leads the first trick too.
    /// What the bots say, in the order of their turns. When these run out they bid by their cards.
    std::deque<Call> botCalls;
};

struct Sector {
    std::string kind;  ///< "red", "green", "yellow" or "discount".
    int amount = 0;    ///< Chips, or the discount's multiplier.
};

struct VipPack {
    int id = 0;
    std::string type;
    std::string product;
    Duration length{};
    Chips bonus;
};

struct Gift {
    int id = 0;
    std::string name;  ///< Also that of its picture, in the folder gifts/.
    int price = 0;     ///< In gold.
    bool vip = false;
};

struct Text {
    std::string english;
    std::string bulgarian;
};

struct Tournament {
    std::string id;
    Text name;
    Time start{};
    Time end{};
    int gameCount = 0;
    std::vector<int> rewards;  ///< Red chips, by place.
    bool underMaintenance = false;
};

/// How the server runs its games and what it has on offer. A test may change any of it at any time.
struct Config {
    /// By type: "training", "fast", "micro", "classic", "big", "professional", "bonus", "friends".
    std::map<std::string, Room> rooms;
    /// Scales the pauses left for the client's animations and for the bots' thinking; 0 leaves none.
    double pace = 1;
    Duration turnTime = std::chrono::seconds{20};  ///< Not scaled by `pace`.
    Duration matchTime = std::chrono::seconds{3};  ///< How long a table waits for people before bots sit down.
    std::optional<int> seat;                       ///< Where the first player at a table sits; else by chance.
    std::deque<Deal> deals;                        ///< Used up one a deal, at whichever table deals next.
    /// Outside the training room the bots on the right and opposite pass for people, with a profile to look at.
    bool botsPose = true;
    /// Made-up friends join a friends' table whose host is the only client connected.
    bool friendsDropIn = false;

    bool maintenance = false;  ///< Every request for a room is refused with -2.
    bool newYear = false;      ///< The festival is on.
    /// The smallest red pack (then worth 15,500) and the year of VIP come with a real card.
    bool realCardOffer = false;
    bool acceptsRealCardForm = true;  ///< A form with an empty field is refused anyway.

    std::optional<int> friendsGamePrice = 20;  ///< In gold. Without it, tickets are free and no price is told.
    int videoChips = 500;
    Duration videoInterval = std::chrono::minutes{2};
    Duration fastGameInterval = std::chrono::hours{3};
    std::vector<std::string> videoNetworks{"admob", "second"};
    std::vector<Sector> wheel;
    std::vector<VipPack> vipPacks;
    std::vector<Gift> gifts;

    int tournamentLevel = 3;
    /// "weekly", "masters" and "marathon" are running; "holiday" starts in two days.
    std::vector<Tournament> tournaments;
};

Config DefaultConfig(Profile profile, Time now);

/// What a test wants to go wrong. The network's own faults are the link's (harness/standin_link.hpp).
struct Faults {
    struct Reply {
        int status = 500;
        std::string body;
        std::optional<int> times;  ///< How often it is given; without it, until the test erases it.
    };

    /// Given in place of an endpoint's own reply, which is then not run. By its path without "/api/" and the closing
    /// slash, as "tournament/list"; a picture by its whole path, as "/gifts/rose.png".
    std::map<std::string, Reply> replies;
    /// Every request for a room is refused with this code: 0 green, 1 red, 2 gold, -2 maintenance.
    std::optional<int> refusal;
    /// Game events that are recorded and get no reaction, by their numbers.
    std::set<int> ignoredEvents;
    /// The next time that a player had a choice of cards, the server plays another than the one sent.
    bool correctNextCard = false;
};

}  // namespace orvenda::standin
