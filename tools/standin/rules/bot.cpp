/*
 * Picks calls and cards for the seat at round.turn by simple scores. ChooseCall compares Promise,
 * the score of the hand for one contract, with fixed thresholds; ChooseCard takes the legal card
 * with the highest Liking, which builds on Worth and IsMaster. Nothing is kept between calls, so a
 * choice rests on the Round alone.
 */
#include "standin/rules/bot.hpp"

#include <algorithm>

namespace orvenda::standin {
namespace {

/// The promise of five cards at which a bot bids, outbids its partner, doubles and redoubles.
constexpr int kToBid = 42;
// A promise of 50 is enough to bid over an opponent but leaves a partner's contract alone.
constexpr int kToOutbidPartner = 64;
constexpr int kToDouble = 50;
constexpr int kToRedouble = 64;

/// How well a hand suits a contract, on one scale for all six.
int Promise(const Cards& hand, int contract) {
    constexpr int kForLength = 7;
    int promise = 0;
    for (const Card card : hand) {
        const int points = Points(card, contract);
        if (contract == kAllTrumps) {
            promise += card.rank == Jack ? points : points / 2;
        } else if (contract == kNoTrumps) {
            promise += card.rank == Ace ? 2 * points - 3 : points / 2;
        } else if (card.suit == contract) {
            promise += points + kForLength;
        } else if (card.rank == Ace) {
            promise += points;
        }
    }
    return promise;
}

/// No card of its suit that could take it is still out.
bool IsMaster(Card card, const Round& round) {
    for (int rank = 0; rank < kRanks; ++rank) {
        const Card other{card.suit, rank};
        // Cards in the partner's hand count as out as well, since the bot looks at no hand but its
        // own.
        const bool isOut = !Holds(round.gone, other) && !Holds(round.hands[round.turn], other);
        if (isOut && Beats(other, card, round.bidding.contract)) return false;
    }
    return true;
}

/// What it hurts to lose.
int Worth(Card card, int contract) {
    constexpr int kForTrump = 12;
    return (Points(card, contract) + (card.suit == contract ? kForTrump : 0)) * kRanks + Strength(card, contract);
}

/// How much the bot likes a card; sure gains are above everything else.
int Liking(Card card, const Round& round) {
    // Must exceed the highest Worth, because winners score kSureGain - worth and have to stay
    // above the -worth of the others.
    constexpr int kSureGain = 1000;
    const int contract = round.bidding.contract;
    const int worth = Worth(card, contract);
    if (round.trick.empty()) {
        const bool wastesTrump = card.suit == contract && TeamOf(round.turn) != TeamOf(round.bidding.holder);
        return IsMaster(card, round) && !wastesTrump ? kSureGain + worth : -worth;
    }
    const int winning = WinningIndex(round.trick, contract);
    const Card best = round.trick[winning];
    const bool isLast = std::ssize(round.trick) == kSeats - 1;
    // The card two back is the partner's. If the bot plays last or that card is a master, the bot
    // adds points to the trick but saves its trumps and masters.
    if (winning == std::ssize(round.trick) - 2 && (isLast || IsMaster(best, round))) {
        return card.suit == contract || IsMaster(card, round) ? -worth : worth;
    }
    const bool keepsIt = isLast || card.suit != round.trick.front().suit || IsMaster(card, round);
    // The cheapest winner is preferred: of two worth 40 and 100, the first gets 960 and the second
    // 900.
    return Beats(card, best, contract) && keepsIt ? kSureGain - worth : -worth;
}

}  // namespace

Call ChooseCall(const Round& round) {
    const Bidding& bidding = round.bidding;
    const Cards& hand = round.hands[round.turn];
    if (bidding.HasContract()) {
        const int promise = Promise(hand, bidding.contract);
        if (bidding.Allows(round.turn, Call::Recontra) && promise >= kToRedouble) return Call::Recontra;
        if (bidding.Allows(round.turn, Call::Contra) && promise >= kToDouble) return Call::Contra;
    }
    const bool isOurs = bidding.HasContract() && TeamOf(bidding.holder) == TeamOf(round.turn);
    int needed = isOurs ? kToOutbidPartner : kToBid;
    Call call = Call::Pass;
    for (int contract = bidding.contract + 1; contract <= kAllTrumps; ++contract) {
        // A tie goes to the later contract: with 45 for Hearts, 45 for Spades and 43 for Clubs,
        // the call is Spades.
        if (Promise(hand, contract) < needed) continue;
        needed = Promise(hand, contract);
        call = static_cast<Call>(contract);
    }
    return call;
}

Card ChooseCard(const Round& round) {
    return std::ranges::max(round.Legal(), {}, [&](Card card) { return Liking(card, round); });
}

}  // namespace orvenda::standin
