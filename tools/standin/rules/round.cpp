/*
 * Carries a deal from the bidding through eight tricks to its score. Take passes calls to the
 * bidding and, once a contract stands, completes the hands and finds their declarations. Play
 * moves cards from hand to trick and adds up tricks and points by team. Reckon reads those totals
 * without changing them, and needs a settled contract to know the takers.
 */
#include "standin/rules/round.hpp"

#include <algorithm>
#include <utility>

namespace orvenda::standin {
namespace {

constexpr int kLastTrickPoints = 10;
constexpr int kCapotPoints = 90;
constexpr int kBlotPoints = 20;

int Rounded(int points) {
    return (points + kPointsPerScore / 2) / kPointsPerScore;
}

}  // namespace

Round::Round(const PerSeat<Cards>& dealt, int firstSeat) : first(firstSeat), turn(firstSeat), leader(firstSeat) {
    for (int seat = 0; seat < kSeats; ++seat) {
        hands[seat].assign(dealt[seat].begin(), dealt[seat].begin() + kFirstCards);
        lastCards[seat].assign(dealt[seat].begin() + kFirstCards, dealt[seat].end());
        SortHand(hands[seat]);
        SortHand(lastCards[seat]);
    }
}

void Round::Take(Call call) {
    bidding.Take(turn, call);
    turn = SeatAfter(turn);
    if (!bidding.IsOver() || !bidding.HasContract()) return;
    // The calls have moved the turn on, so it goes back to the seat that leads the first trick.
    turn = first;
    for (int seat = 0; seat < kSeats; ++seat) {
        hands[seat].insert(hands[seat].end(), lastCards[seat].begin(), lastCards[seat].end());
        SortHand(hands[seat]);
        declarations[seat] = FindDeclarations(hands[seat], bidding.contract);
    }
}

Played Round::Play(Card card) {
    // The blot is checked before the card leaves the hand, where SayBlot looks for both king and
    // queen, and before it joins the trick, whose first card tells a discard.
    Played played{.blotWord = SayBlot(card)};
    std::erase(hands[turn], card);
    trick.push_back(card);
    gone.push_back(card);
    turn = SeatAfter(turn);
    if (std::ssize(trick) < kSeats) return played;

    // The index counts from the leader: with leader 3 and index 2 the winner is seat (3 + 2) % 4 =
    // 1.
    turn = SeatAfter(leader, WinningIndex(trick, bidding.contract));
    ++tricksPlayed;
    ++tricksTaken[TeamOf(turn)];
    // IsOver is already true for the eighth trick, because tricksPlayed has just gone up.
    int worth = IsOver() ? kLastTrickPoints : 0;
    for (const Card each : trick) worth += Points(each, bidding.contract);
    points[TeamOf(turn)] += bidding.contract == kNoTrumps ? 2 * worth : worth;
    played.fullTrick = std::exchange(trick, {});
    played.trickLeader = std::exchange(leader, turn);
    return played;
}

std::string Round::SayBlot(Card card) {
    if (!IsTrump(card, bidding.contract) || (card.rank != Queen && card.rank != King)) return "";
    if (std::ranges::any_of(blots[turn], [&](const Declaration& blot) { return Holds(blot.cards, card); })) {
        return "reblot";
    }
    const Cards pair{{card.suit, Queen}, {card.suit, King}};
    const bool isDiscard = bidding.contract == kAllTrumps && !trick.empty() && trick.front().suit != card.suit;
    if (isDiscard || !Holds(hands[turn], pair[0]) || !Holds(hands[turn], pair[1])) return "";
    blots[turn].push_back({"blot", kBlotPoints, pair});
    return "blot";
}

RoundResult Round::Reckon() const {
    const int takers = TeamOf(bidding.holder);
    const int defenders = 1 - takers;
    RoundResult result{.points = points, .extras = KeepTheBest(declarations)};
    for (const int team : {takers, defenders}) {
        if (tricksTaken[team] == kTricks) result.points[team] += kCapotPoints;
    }
    // Rounding one side and giving the other the rest keeps every round of a contract worth the same.
    result.taken[defenders] = Rounded(result.points[defenders]);
    // With 97 for the takers and 65 for the defenders, the defenders get 7 and the takers 16 - 7 =
    // 9, though 97 alone would round to 10.
    result.taken[takers] = Rounded(result.points[0] + result.points[1]) - result.taken[defenders];

    PerTeam withExtras = result.points;
    result.score = result.taken;
    for (int seat = 0; seat < kSeats; ++seat) {
        // Blots join after KeepTheBest has run, so they count for both teams.
        result.extras[seat].insert(result.extras[seat].end(), blots[seat].begin(), blots[seat].end());
        for (const Declaration& extra : result.extras[seat]) {
            withExtras[TeamOf(seat)] += extra.points;
            result.score[TeamOf(seat)] += extra.points / kPointsPerScore;
        }
    }

    // The unrounded points decide, and a tie goes against the takers.
    result.contractMade = withExtras[takers] > withExtras[defenders];
    if (!result.contractMade || bidding.Multiplier() > 1) {
        // One side gets both scores: 9 and 7 in a failed contract with a multiplier of 1 give the
        // defenders 16.
        const int all = (result.score[0] + result.score[1]) * bidding.Multiplier();
        result.score = {};
        result.score[result.contractMade ? takers : defenders] = all;
    }
    return result;
}

}  // namespace orvenda::standin
