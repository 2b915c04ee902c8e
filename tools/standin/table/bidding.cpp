/*
 * Carries a round from the shuffle to the start of play. A deal waits out its pause and opens the
 * bidding, and calls from clients and from the turn timer meet in Say, which hands the turn on,
 * deals afresh when nobody took a contract, or announces the contract and gives out the last
 * cards. The steps share _round, _phase and _state; _state grows with a deal and with a call, so a
 * late message can be told from a current one.
 */
#include <nlohmann/json.hpp>

#include "standin/events.hpp"
#include "standin/table/table.hpp"
#include "standin/world.hpp"

namespace orvenda::standin {
namespace {

using namespace std::chrono_literals;

constexpr Duration kFirstDeal = 6500ms;
constexpr Duration kSecondDeal = 4500ms;
/// What the client adds to the first leader's timer by itself.
constexpr Duration kSecondDealAllowance = 7s;
constexpr Duration kAfterFourPasses = 1500ms;

/// Fills the hands up to eight with the cards that none of them holds.
void DealTheRest(World& world, PerSeat<Cards>& hands) {
    Cards deck;
    // One index covers the deck: with eight ranks, index 11 becomes suit 1, rank 3.
    for (int index = 0; index < kSuits * kRanks; ++index) deck.push_back({index / kRanks, index % kRanks});
    for (const Cards& hand : hands) {
        if (std::ssize(hand) > kTricks) throw std::invalid_argument{"an arranged hand has more than eight cards"};
        for (const Card card : hand) {
            // Arranged cards leave the deck before any are drawn, so a card that is already gone
            // was named twice.
            if (std::erase(deck, card) == 0) throw std::invalid_argument{"an arranged deal repeats " + Code(card)};
        }
    }
    for (Cards& hand : hands) {
        while (std::ssize(hand) < kTricks) {
            const auto drawn = deck.begin() + world.Chance(static_cast<int>(deck.size()));
            hand.push_back(*drawn);
            deck.erase(drawn);
        }
    }
}

Call CallOf(const Json& info) {
    // The presence of a key decides here and its value is not read; a number counts only when none
    // of the three keys is there.
    if (info.contains("Pass")) return Call::Pass;
    if (info.contains("isContra")) return Call::Contra;
    if (info.contains("isRecontra")) return Call::Recontra;
    const int contract = IntAt(info, "cardType");
    if (contract < 0 || contract > kAllTrumps) throw Refusal{"no such contract"};
    return static_cast<Call>(contract);
}

}  // namespace

void Table::DealCards() {
    // The previous round still holds its first bidder, so this must be read before _round is
    // replaced.
    int first = _round ? SeatAfter(_round->first) : _world.Chance(kSeats);
    PerSeat<Cards> hands;
    // Arranged calls left over from the last deal must not steer the bots in this one.
    _botCalls.clear();
    if (auto& arranged = _world.config.deals; !arranged.empty()) {
        const Deal deal = arranged.front();
        arranged.pop_front();
        for (int steps = 0; steps < kSeats; ++steps) hands[SeatAfter(_firstSeat, steps)] = CardsOf(deal.hands[steps]);
        // The mask keeps the offset within four seats, so 5 becomes 1. Like the hands, it counts
        // from the table's first seat and not from seat 0.
        first = SeatAfter(_firstSeat, deal.firstBidder & (kSeats - 1));
        _botCalls = deal.botCalls;
    }
    DealTheRest(_world, hands);
    _round.emplace(hands, first);
    _phase = Phase::Dealing;
    _said.clear();
    ++_deals;
    ++_state;
    for (int seat = 0; seat < kSeats; ++seat) {
        _seats[seat].hasDeclared = false;
        Tell(seat, {{"event", kGetCards}, {"cards", ListOf(_round->hands[seat])}, {"lastCardsIndexes", Json::array()}});
    }
    // AwaitTurn comes before the message because it sets the end of the turn, from which
    // OpeningOfBidding works out the timeout.
    After(Paced(kFirstDeal), [this] {
        _phase = Phase::Bidding;
        AwaitTurn({}, _world.config.turnTime);
        TellAll(OpeningOfBidding());
    });
}

Json Table::OpeningOfBidding() const {
    const int first = IdAt(_round->first);
    return {{"event", kNext},
            {"userId", first},
            {"startFrom", first},
            {"bazarState", _state},
            {"timeout", TimeLeft().count()}};
}

void Table::OnCall(int seat, const Json& message) {
    const Call call = CallOf(message.at("bazarInfo"));
    // A double may be said out of turn, and the bidding goes on from there.
    const bool isDouble = call == Call::Contra || call == Call::Recontra;
    // The phase is tested before _round is touched. A double that cuts in skips just the seat
    // check: IsTurnOf still wants an open turn and a current state.
    const bool cutsIn = isDouble && _phase == Phase::Bidding && _round->bidding.Allows(seat, call);
    if (!IsTurnOf(cutsIn ? _round->turn : seat, Phase::Bidding, message)) throw Refusal{"not your turn to bid"};
    // Say speaks for the seat whose turn it is, so the turn moves to the caller first. If seat 0
    // was due and seat 2 doubles, seat 3 is named as the next to speak.
    _round->turn = seat;
    Say(call);
}

void Table::Say(Call call) {
    // The client has closed its menu by now, so a call that is not allowed must end the turn too.
    if (!_round->bidding.Allows(_round->turn, call)) call = Call::Pass;
    // The speaker is noted before Take, while the turn still points at it. The list is kept so
    // that a returning client can be told the bids again.
    _said.push_back({_round->turn, call, ++_state});
    _round->Take(call);
    const Bidding& bidding = _round->bidding;
    // Telling reads the time left, so the new turn's end has to be set before the message is
    // built.
    _turnEnd = _world.now() + _world.config.turnTime;
    Json talk = Telling(_said.back());

    if (!bidding.IsOver()) {
        TellAll(talk);
        return AwaitTurn({}, _world.config.turnTime);
    }
    if (!bidding.HasContract()) {
        talk["nextUsers"] = Json::array();
        TellAll(talk);
        // Leaving the bidding phase makes OnCall refuse calls that arrive during the pause.
        _phase = Phase::Dealing;
        return After(Paced(kAfterFourPasses), [this] {
            TellAll(Contract());  // Without a holder it only clears the clouds and the first bidder's sign.
            DealCards();
        });
    }
    const auto doubling = [&](int seat) { return seat == kNobody ? Json(false) : Json{{"userId", IdAt(seat)}}; };
    // Play starts with the first bidder, not with the seat after the last speaker that Telling
    // filled in.
    talk["nextUsers"] = Json::array({IdAt(_round->first)});
    talk["bazarFinish"] = {{"userId", IdAt(bidding.holder)},
                           {"contractSuit", bidding.contract},
                           {"isContra", doubling(bidding.doubler)},
                           {"isRecontra", doubling(bidding.redoubler)}};
    TellAll(talk);
    DealLastCards();
}

Json Table::Telling(const Said& said) const {
    Json talk{{"event", kTalk}, {"userId", IdAt(said.seat)}, {"pass", said.call == Call::Pass}};
    if (IsContract(said.call)) talk["suit"] = static_cast<int>(said.call);
    // The client takes the mere presence of these two for the call.
    if (said.call == Call::Contra) talk["isContra"] = true;
    if (said.call == Call::Recontra) talk["isRecontra"] = true;
    // Worked out from the speaker and not from the current turn, so a bid told again later names
    // the same successor. The timeout, in contrast, is what remains now.
    talk["nextUsers"] = Json::array({IdAt(SeatAfter(said.seat))});
    talk["timeout"] = TimeLeft().count();
    talk["state"] = said.state;
    return talk;
}

Json Table::Contract() const {
    const Bidding& bidding = _round->bidding;
    const auto doubling = [&](int seat) { return Json{{"status", seat != kNobody}, {"userId", IdAt(seat)}}; };
    return {{"event", kFirstPlay},
            {"userId", IdAt(bidding.holder)},
            {"suit", bidding.HasContract() ? bidding.contract : kNoTrumps},
            {"isContra", doubling(bidding.doubler)},
            {"isRecontra", doubling(bidding.redoubler)}};
}

void Table::DealLastCards() {
    _phase = Phase::Playing;
    for (int seat = 0; seat < kSeats; ++seat) {
        const Cards& hand = _round->hands[seat];
        Json places = Json::array();
        // Gives the places of the last cards within the whole hand: cards standing third, sixth
        // and eighth give 2, 5 and 7.
        for (const Card card : _round->lastCards[seat]) places.push_back(std::ranges::find(hand, card) - hand.begin());
        Tell(seat, {{"event", kGetCards}, {"cards", ListOf(_round->lastCards[seat])}, {"lastCardsIndexes", places}});
    }
    const Duration pause = Paced(kSecondDeal);
    // The limit counts from now and includes the pause. At normal pace the turn opens after 4.5 s
    // and ends after 7 s plus the turn time; a slower pace with a 9 s pause gives 9 s plus the
    // turn time, so the leader still gets a full turn.
    AwaitTurn(pause, std::max(pause, kSecondDealAllowance) + _world.config.turnTime);
}

}  // namespace orvenda::standin
