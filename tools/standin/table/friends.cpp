/*
 * Gathers friends around a host, who holds the first seat, until the table is full and a partner
 * has been chosen; the two may come in either order, and whichever comes last schedules the start.
 * Arrivals, departures and the choice share the table's single pending step, so scheduling one
 * thing drops what was waiting.
 */
#include <nlohmann/json.hpp>

#include "standin/events.hpp"
#include "standin/table/table.hpp"
#include "standin/world.hpp"

namespace orvenda::standin {
namespace {

using namespace std::chrono_literals;

constexpr Duration kDropInInterval = 4s;
/// Long enough to see the seats rearranged.
constexpr Duration kSettlingIn = 1500ms;

}  // namespace

Json Table::FriendRecord(int seat) const {
    if (!_seats[seat].player) return nullptr;
    const Player& player = *_seats[seat].player;
    return {{"rate", player.WinRate()}, {"userId", player.id},           {"username", player.name},
            {"name", player.name},      {"avatarUrl", player.avatarUrl}, {"total", player.games},
            {"level", player.level},    {"gender", player.gender},       {"isPlayer", false},
            {"isBot", false},           {"isVIP", _world.IsVip(player)}, {"bagesLevel", player.badgeLevel},
            {"gifts", player.gifts}};
}

void Table::OnFriendSeated(int seat) {
    if (seat != _firstSeat) Tell(_firstSeat, {{"event", kFriendJoined}, {"userInfo", FriendRecord(seat)}});
    if (HasFreeSeat()) {
        // Every arrival schedules the next, so strangers fill the seats one at a time.
        if (_world.config.friendsDropIn) After(kDropInInterval, [this] { LetFriendDropIn(); });
    } else if (_isPartnerChosen) {
        After(Paced(kSettlingIn), [this] { StartWhenAllListen(); });
    }
}

void Table::LetFriendDropIn() {
    // The count covers all connected clients, not just this table's. With a second one connected,
    // the seats are left for real friends.
    if (HasFreeSeat() && _world.sockets.Count() == 1) Seat(_world.AddStranger());
}

void Table::OnFriendLeft(int seat, int userId) {
    // Drops a pending start, which would otherwise fill the freed seat with a bot.
    _step = {};
    const bool wasHost = seat == _firstSeat;
    const bool wasPartner = _isPartnerChosen && seat == PartnerOf(_firstSeat);
    if (wasPartner) _isPartnerChosen = false;
    TellAll({{"event", kFriendLeft}, {"userId", userId}, {"partner", wasPartner}, {"master", wasHost}});
    // Emptied after the message, because TellAll finds people through their seats.
    if (wasHost) _seats = {};
}

void Table::ChoosePartner(int seat, int partnerId) {
    const Player* partner = _world.Find(partnerId);
    const int from = partner ? SeatOf(*partner) : kNobody;
    const bool isHost = kind.roomType == "friends" && seat == _firstSeat;
    if (_phase != Phase::Waiting || !isHost || from == kNobody || from == seat) throw Refusal{"no such choice"};
    // Whoever sat opposite the host takes the chosen friend's old place, which also works when
    // that place is empty. Choosing again while the table waits is allowed.
    std::swap(_seats[from], _seats[PartnerOf(seat)]);
    _isPartnerChosen = true;

    Json users = Json::array();
    for (int steps = 0; steps < kSeats; ++steps) users.push_back(FriendRecord(SeatAfter(seat, steps)));
    TellAll({{"event", kPartnerChosen}, {"users", users}});
    if (!HasFreeSeat()) After(Paced(kSettlingIn), [this] { StartWhenAllListen(); });
}

}  // namespace orvenda::standin
