/*
 * Routes client events to their handlers and keeps the table's clock. The clock is one pending
 * step with a due time: After sets it, Update runs it, and AwaitTurn and OpenTurn build turns on
 * it, with TakeTurnForSeat acting for bots and for people whose time ran out. Since there is a
 * single slot, a new step replaces the old one, which is how a person's move cancels its own
 * timeout.
 */
#include "standin/table/table.hpp"

#include <nlohmann/json.hpp>

#include "standin/events.hpp"
#include "standin/rules/bot.hpp"
#include "standin/world.hpp"

namespace orvenda::standin {
namespace {

using namespace std::chrono_literals;

constexpr Duration kShortestThought = 700ms;
constexpr int kThoughtSpreadMs = 600;

}  // namespace

Chips CostOf(const std::string& roomType, const Room& room) {
    if (roomType == "fast") return {};  // Its video has paid for it.
    // With an amount of 100 and a rake of 10 the cost is 110 red, but a bonus room takes 100 green
    // and no rake.
    return roomType == "bonus" ? Chips{.green = room.amount} : Chips{.red = room.amount + room.rake};
}

Table::Table(World& world, TableKind tableKind)
    : id("t" + std::to_string(++world.tablesOpened)),
      kind(std::move(tableKind)),
      _world(world),
      _room(world.config.rooms.at(kind.roomType)) {}

void Table::OnEvent(Player& player, const Json& message) {
    const int seat = SeatOf(player);
    switch (IntAt(message, "event")) {
        case kTalk: return OnCall(seat, message);
        case kAnnouncement: return OnDeclaration(seat, message);
        case kPlay: return OnCard(seat, message);
        case kForceLeave: return Leave(player);
        case kChoosePartner: return ChoosePartner(seat, IntAt(message, "partnerId"));
        case kGiftSend: return SendGift(seat, IntAt(message, "giftId"), IntAt(message, "receiverId"));
        case kEmojiSend: return SendEmoji(seat, IntAt(message, "emojiId"), message.at("chat"));
        default: throw Refusal{"unknown game event"};
    }
}

void Table::Update() {
    while (_step && _due <= _world.now() && !IsDeserted()) std::exchange(_step, {})();
}

TableView Table::View(const Player& player) const {
    const int seat = SeatOf(player);
    const auto oursFirst = [&](PerTeam pair) { return PerTeam{pair[TeamOf(seat)], pair[1 - TeamOf(seat)]}; };
    TableView view{.phase = _phase,
                   .roomId = id,
                   .roomType = kind.roomType,
                   .seat = seat,
                   .users = {IdAt(0), IdAt(1), IdAt(2), IdAt(3)},
                   .deals = _deals,
                   .gameScore = oursFirst(_score)};
    if (!_round) return view;
    view.turn = _isTurnOpen ? IdAt(_round->turn) : 0;
    view.isMyTurn = view.turn == player.id;
    view.bidding = _round->bidding;
    view.hand = Codes(_round->hands[seat]);
    if (view.isMyTurn && _phase == Phase::Playing) view.legal = Codes(_round->Legal());
    view.trick = Codes(_round->trick);
    view.tricksPlayed = _round->tricksPlayed;
    view.roundPoints = oursFirst(_round->points);
    return view;
}

Duration Table::Paced(Duration pause) const {
    // Scales the show, not the turn time: at a pace of 0.5, a pause of 1500 ms lasts 750 ms.
    return std::chrono::duration_cast<Duration>(pause * _world.config.pace);
}

void Table::After(Duration wait, std::function<void()> step) {
    // Waiting closes the turn, so moves are refused until OpenTurn opens it again.
    _isTurnOpen = false;
    _due = _world.now() + wait;
    _step = std::move(step);
}

void Table::AwaitTurn(Duration pause, Duration limit) {
    // The limit runs from now, so it must include the pause.
    _turnEnd = _world.now() + limit;
    if (pause == Duration::zero()) return OpenTurn();
    After(pause, [this] { OpenTurn(); });
}

void Table::OpenTurn() {
    const Place& place = _seats[_round->turn];
    const Duration thought = Paced(kShortestThought + Duration{_world.Chance(kThoughtSpreadMs)});
    After(place.isBot || place.player->isScripted ? thought : TimeLeft(), [this] { TakeTurnForSeat(); });
    // Has to follow After, which clears it.
    _isTurnOpen = true;
    if (_phase == Phase::Playing) OfferCards();
}

void Table::TakeTurnForSeat() {
    // In play, a person who ran out of time gets the same choice of card as a bot.
    if (_phase == Phase::Playing) return Play(ChooseCard(*_round));
    const Place& place = _seats[_round->turn];
    // Nobody is talked into a contract while away.
    if (place.HasPerson() && !place.player->isScripted) return Say(Call::Pass);
    // Arranged calls are used up first, in order, whichever bot is to speak; Say still turns one
    // that is not allowed into a pass.
    if (_botCalls.empty()) return Say(ChooseCall(*_round));
    const Call call = _botCalls.front();
    _botCalls.pop_front();
    Say(call);
}

bool Table::IsTurnOf(int seat, Phase phase, const Json& message) const {
    // A message that carries no state is taken as current. One sent at state 12 is refused once
    // the table is at 13.
    const bool isCurrent = !message.contains("state") || IntAt(message, "state") == _state;
    return _phase == phase && _isTurnOpen && _round->turn == seat && isCurrent;
}

Duration Table::TimeLeft() const {
    // A turn that is overdue has zero time left, not a negative amount.
    return std::max(_turnEnd - _world.now(), Duration::zero());
}

void Table::Tell(int seat, const Json& message) const {
    if (_seats[seat].HasPerson()) _world.sockets.TellInRoom(*_seats[seat].player, id, message);
}

void Table::TellAll(const Json& message) const {
    for (int seat = 0; seat < kSeats; ++seat) Tell(seat, message);
}

Json Table::ListOf(const Cards& cards) {
    Json list = Json::array();
    for (const Card card : cards) list.push_back(Code(card));
    return list;
}

}  // namespace orvenda::standin
