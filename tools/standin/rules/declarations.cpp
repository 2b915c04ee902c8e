/*
 * Finds what a hand declares, then strikes out what does not beat the other team. Fours of a kind
 * are taken out of a copy of the hand first, and the remaining cards are sorted so that sequences
 * lie side by side. Comparing the teams is a separate step over all four seats.
 */
#include "standin/rules/declarations.hpp"

#include <algorithm>
#include <utility>

namespace orvenda::standin {
namespace {

bool IsFourOfAKind(const Declaration& declaration) {
    return declaration.word == "4x";
}

void TakeFoursOfAKind(Cards& hand, Declarations& found) {
    for (int rank = Nine; rank <= Ace; ++rank) {
        if (std::ranges::count(hand, rank, &Card::rank) < kSuits) continue;
        const int points = rank == Jack ? 200 : rank == Nine ? 150 : 100;
        found.push_back({"4x", points, {{0, rank}, {1, rank}, {2, rank}, {3, rank}}});
        std::erase_if(hand, [&](Card card) { return card.rank == rank; });
    }
}

void AddSequence(const Cards& run, Declarations& found) {
    if (run.size() == 3) found.push_back({"tierce", 20, run});
    if (run.size() == 4) found.push_back({"quarte", 50, run});
    if (run.size() >= 5) found.push_back({"quint", 100, run});
}

}  // namespace

Declarations FindDeclarations(const Cards& hand, int contract) {
    if (contract == kNoTrumps) return {};
    Declarations found;
    Cards rest = hand;
    TakeFoursOfAKind(rest, found);
    SortHand(rest);
    Cards run;
    for (const Card card : rest) {
        // No card has rank 8, so a run ends at the ace even when another suit follows.
        if (!run.empty() && card != Card{run.back().suit, run.back().rank + 1}) {
            AddSequence(std::exchange(run, {}), found);
        }
        run.push_back(card);
    }
    AddSequence(run, found);
    return found;
}

PerSeat<Declarations> KeepTheBest(PerSeat<Declarations> declared) {
    for (const bool fours : {false, true}) {
        PerTeam best{};
        for (int seat = 0; seat < kSeats; ++seat) {
            for (const Declaration& each : declared[seat]) {
                if (IsFourOfAKind(each) != fours) continue;
                const Card top = each.cards.back();
                // Points outweigh the tie-break, which is at most 7: a tierce to the ace gives 20
                // * 8 + 7 = 167, a quarte to the ten 50 * 8 + 3 = 403.
                const int worth = each.points * kRanks + (fours ? Strength(top, kAllTrumps) : top.rank);
                best[TeamOf(seat)] = std::max(best[TeamOf(seat)], worth);
            }
        }
        for (int seat = 0; seat < kSeats; ++seat) {
            // Equal bests fail this test for both teams, so both lose that kind.
            if (best[TeamOf(seat)] > best[1 - TeamOf(seat)]) continue;
            std::erase_if(declared[seat], [&](const Declaration& each) { return IsFourOfAKind(each) == fours; });
        }
    }
    return declared;
}

}  // namespace orvenda::standin
