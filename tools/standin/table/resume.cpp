/*
 * Brings a returning client back into a running game. Rejoin marks the seat and sends the client
 * to the room; once it subscribes, OnListening clears the mark and sends a snapshot, followed by
 * messages for what the snapshot leaves out. The player must still hold a seat.
 */
#include <nlohmann/json.hpp>

#include "standin/events.hpp"
#include "standin/table/table.hpp"
#include "standin/world.hpp"

namespace orvenda::standin {

void Table::Rejoin(const Player& player) {
    _seats[SeatOf(player)].isRejoining = true;
    _world.sockets.Tell(player, {{"event", kJoinRoom}, {"roomId", id}});
}

// The table is told only now that the client hears the room, so that nothing can happen between the two.
void Table::OnListening(const Player& player) {
    const int seat = SeatOf(player);
    // An ordinary first subscription ends here, and clearing the mark keeps the answer from being
    // sent twice.
    if (!std::exchange(_seats[seat].isRejoining, false)) return;
    _world.sockets.Tell(player,
                        {{"event", kWelcomeAnswer}, {"data", Snapshot(seat)}, {"lastCardsIndexes", Json::array()}});

    // The answer has no place for the bids, the trumps' colour or whose turn it is.
    if (_phase == Phase::Bidding) {
        // The opening carries the current state, and so does the last bid told after it, so the
        // client ends up with a number that OnCall accepts.
        Tell(seat, OpeningOfBidding());
        for (const Said& said : _said) Tell(seat, Telling(said));
    } else if (_phase == Phase::Playing) {
        Tell(seat, Contract());
        Tell(
            seat,
            {{"event", kNext}, {"userId", IdAt(_round->turn)}, {"playState", _state}, {"timeout", TimeLeft().count()}});
        // If the turn is not open yet, OpenTurn will offer the cards itself when the pause ends.
        if (_isTurnOpen && _round->turn == seat) OfferCards();
    }
}

Json Table::Snapshot(int seat) const {
    constexpr int kBiddingOver = -1;
    // The first deal is preceded by a greeting in the Dealing phase with no round yet, hence the
    // test of _round.
    const bool isBeforePlay = _round && (_phase == Phase::Dealing || _phase == Phase::Bidding);
    Json data = Players();
    data["roomType"] = kind.roomType;
    if (!kind.tournament.empty()) data["tournament"] = kind.tournament;
    data["cards"] = ListOf(_round ? _round->hands[seat] : Cards{});
    data["bazarState"] = isBeforePlay ? _state : kBiddingOver;
    data["state"] = _state;
    for (const int team : {0, 1}) {
        data["team" + std::to_string(team)] = {{"score", _round ? _round->points[team] : 0},
                                               {"globalScore", _score[team]}};
    }
    // Past this point _round is certain to exist.
    if (_phase != Phase::Bidding && _phase != Phase::Playing) return data;

    const Bidding& bidding = _round->bidding;
    const auto doubling = [&](int by) { return by == kNobody ? Json(false) : Json{{"user", IdAt(by)}}; };
    data["currentHand"] = ListOf(_round->trick);
    // A seat number, unlike the user ids around it.
    data["handStartFrom"] = _round->leader;
    data["bazarInfo"] = {{"cardType", bidding.contract},
                         {"user", IdAt(bidding.holder)},
                         {"isContra", doubling(bidding.doubler)},
                         {"isRecontra", doubling(bidding.redoubler)}};
    return data;
}

}  // namespace orvenda::standin
