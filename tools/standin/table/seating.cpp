/*
 * Fills the table, starts the game and handles departures. Seat puts people in and sets a timer,
 * and StartWhenAllListen then waits for their clients, gives the empty seats to bots, takes the
 * stakes and schedules the first deal. Until then a departure simply frees the seat; afterwards
 * the place keeps its player and a bot plays on. Tables of friends replace the timer with their
 * own rules.
 */
#include <nlohmann/json.hpp>

#include "standin/events.hpp"
#include "standin/table/table.hpp"
#include "standin/world.hpp"

namespace orvenda::standin {
namespace {

using namespace std::chrono_literals;

/// The client offers a replay for 10 s.
constexpr Duration kReplayWait = 11s;
constexpr Duration kListenerPoll = 20ms;
constexpr Duration kGreeting = 1500ms;

}  // namespace

int Table::SeatOf(const Player& player) const {
    for (int seat = 0; seat < kSeats; ++seat) {
        // Players are matched by address, so a copy of a player is not found.
        if (_seats[seat].HasPerson() && _seats[seat].player == &player) return seat;
    }
    return kNobody;
}

bool Table::HasFreeSeat() const {
    return _phase == Phase::Waiting && std::ranges::any_of(_seats, [](const Place& place) { return !place.player; });
}

bool Table::IsDeserted() const {
    return std::ranges::none_of(_seats, &Place::HasPerson);
}

void Table::Seat(Player& player) {
    const bool isFriends = kind.roomType == "friends";
    // Must be read before the player sits down, since the first arrival fixes the seat that the
    // others are counted from.
    const bool isFirst = IsDeserted();
    if (isFirst) _firstSeat = _world.config.seat ? *_world.config.seat & (kSeats - 1) : _world.Chance(kSeats);
    // An awaited partner starts at the place opposite; anyone else takes the next free seat round
    // from the first. The search ends only at a free seat, so the caller must make sure there is
    // one.
    int seat = Awaits(player) ? PartnerOf(_firstSeat) : _firstSeat;
    while (_seats[seat].player) seat = SeatAfter(seat);
    _seats[seat] = {.player = &player};
    _world.sockets.Tell(player, {{"event", kJoinRoom}, {"roomId", id}});

    if (isFriends) return OnFriendSeated(seat);
    // Later arrivals do not prolong the wait. The awaited partner is the exception: its arrival
    // replaces the long replay wait with the usual one.
    if (isFirst || Awaits(player)) After(Paced(_world.config.matchTime), [this] { StartWhenAllListen(); });
}

// Call this after the first player is seated: it relies on _firstSeat, and its longer wait has to
// replace the one that Seat set.
void Table::KeepSeatFor(Player& partner) {
    if (partner.isScripted) return SeatBot(PartnerOf(_firstSeat), partner);
    _awaited = &partner;
    After(kReplayWait, [this] { StartWhenAllListen(); });
}

void Table::SeatBot(int seat, Player& bot) {
    // The seat just before the first one is openly a bot: with first seat 0, bots in 1 and 2 may
    // pose and the one in 3 does not.
    const bool poses = _world.config.botsPose && kind.roomType != "training" && SeatAfter(seat) != _firstSeat;
    _seats[seat] = {.player = &bot, .isBot = true, .posesAsPerson = poses};
}

void Table::StartWhenAllListen() {
    for (const Place& place : _seats) {
        const bool isDeaf =
            place.HasPerson() && !place.player->isScripted && !_world.sockets.HearsRoom(*place.player, id);
        // A client that has not subscribed yet would miss the messages below, so the start is
        // tried again shortly, for as long as it takes.
        if (isDeaf) return After(kListenerPoll, [this] { StartWhenAllListen(); });
    }
    const Chips cost = CostOf(kind.roomType, _room);
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!_seats[seat].player) SeatBot(seat, _world.AddStranger());
        if (_seats[seat].isBot) continue;
        Player& player = *_seats[seat].player;
        // The stake is taken at the start, so leaving a waiting table costs nothing.
        player.chips += {.red = -cost.red, .green = -cost.green};
        if (kind.roomType == "fast") player.hasFastGame = false;
    }
    _phase = Phase::Dealing;
    TellAll({{"event", kPlayersInfo}, {"data", Players()}});
    After(Paced(kGreeting), [this] { DealCards(); });
}

// All four places must have a player, since each is dereferenced.
Json Table::Players() const {
    Json users = Json::array();
    Json records = Json::array();
    for (const Place& place : _seats) {
        const Player& player = *place.player;
        Json gifts = Json::array();
        for (const int gift : player.gifts) gifts.push_back({{"id", gift}});
        Json badges = Json::array();
        for (const Badge& badge : player.badges) badges.push_back({{"bage", badge.id}, {"level", badge.level}});
        users.push_back(player.id);
        records.push_back({{"userId", player.id},
                           {"username", player.name},
                           {"name", player.name},
                           {"avatar", player.avatarUrl},
                           {"total", player.games},
                           {"level", player.level},
                           {"gender", player.gender},
                           {"isBot", place.isBot && !place.posesAsPerson},
                           {"vip", _world.IsVip(player)},
                           {"bagesLevel", player.badgeLevel},
                           {"rate", player.WinRate()},
                           {"gifts", gifts},
                           {"bages", badges}});
    }
    return {{"users", users}, {"usersInfo", records}};
}

void Table::Leave(Player& player) {
    const int seat = SeatOf(player);
    if (_phase == Phase::Waiting) {
        _seats[seat] = {};
        if (kind.roomType == "friends") OnFriendLeft(seat, player.id);
        return;
    }
    // The player stays in the place so that its id and record can still be sent, and hasDeclared
    // is carried over so that the bot does not declare a second time.
    _seats[seat] = {.player = &player, .isBot = true, .hasLeft = true, .hasDeclared = _seats[seat].hasDeclared};
    if (_phase == Phase::GameOver) return Tell(PartnerOf(seat), {{"event", kPartnerLeave}, {"userId", player.id}});

    // Counted here because EndGame skips this seat; in a tournament the abandoned game enters as
    // 0.
    ++player.games;
    ++player.gamesLeft;
    if (!kind.tournament.empty()) player.tournaments[kind.tournament].push_back(0);
    TellAll({{"event", kForceLeave}, {"userId", player.id}});
    // The turn was timed for a person. Opening it again gives it a bot's short thinking time.
    if (_isTurnOpen && _round->turn == seat) OpenTurn();
}

Player* Table::LeaveForReplay(Player& player) {
    if (_phase != Phase::GameOver) {
        Leave(player);
        return nullptr;
    }
    const int seat = SeatOf(player);
    _seats[seat].isBot = _seats[seat].hasLeft = true;
    const Place& partner = _seats[PartnerOf(seat)];
    // The first of two partners to ask gets the other one back; the second gets null, because the
    // first is already marked as gone.
    return partner.hasLeft ? nullptr : partner.player;
}

}  // namespace orvenda::standin
