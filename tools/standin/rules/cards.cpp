/*
 * Turns cards into letters and back, and settles which card takes a trick and which may be played.
 * Nothing here keeps state, so the contract is passed to whatever depends on it. IsTrump chooses
 * between the trump and plain tables, Beats compares two cards with them, WinningIndex runs Beats
 * along the trick, and LegalCards filters the hand by the result.
 */
#include "standin/rules/cards.hpp"

#include <algorithm>
#include <stdexcept>

namespace orvenda::standin {
namespace {

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEF";

using PerRank = std::array<int, kRanks>;
// The four tables are indexed by rank: a plain ten sits at index 3 but has strength 6, above the
// king's 5.
constexpr PerRank kPlainPoints{0, 0, 0, 10, 2, 3, 4, 11};
constexpr PerRank kTrumpPoints{0, 0, 14, 10, 20, 3, 4, 11};
constexpr PerRank kPlainStrength{0, 1, 2, 6, 3, 4, 5, 7};
constexpr PerRank kTrumpStrength{0, 1, 6, 4, 7, 2, 3, 5};

template <class Test>
Cards Those(Cards cards, Test test) {
    std::erase_if(cards, [&](Card card) { return !test(card); });
    return cards;
}

}  // namespace

std::string Code(Card card) {
    return std::string(1, kLetters.at(card.suit * kRanks + card.rank));
}

std::string Codes(const Cards& cards) {
    std::string codes;
    for (const Card card : cards) codes += Code(card);
    return codes;
}

std::optional<Card> CardOf(std::string_view code) {
    // The length is checked first because `find` gives 0 for an empty string, which would pass for
    // the seven of hearts.
    const auto index = code.size() == 1 ? kLetters.find(code) : std::string_view::npos;
    if (index == std::string_view::npos) return std::nullopt;
    return Card{static_cast<int>(index) / kRanks, static_cast<int>(index) % kRanks};
}

Cards CardsOf(std::string_view codes) {
    Cards cards;
    for (const char& letter : codes) {
        const auto card = CardOf({&letter, 1});
        if (!card) throw std::invalid_argument{"not all cards: " + std::string{codes}};
        cards.push_back(*card);
    }
    return cards;
}

bool Holds(const Cards& cards, Card card) {
    return std::ranges::find(cards, card) != cards.end();
}

void SortHand(Cards& cards) {
    static constexpr std::array<int, kSuits> kPlaceOfSuit{0, 2, 1, 3};
    std::ranges::sort(cards, {}, [](Card card) { return kPlaceOfSuit[card.suit] * kRanks + card.rank; });
}

bool IsTrump(Card card, int contract) {
    return contract == kAllTrumps || card.suit == contract;
}

int Points(Card card, int contract) {
    return (IsTrump(card, contract) ? kTrumpPoints : kPlainPoints)[card.rank];
}

int Strength(Card card, int contract) {
    return (IsTrump(card, contract) ? kTrumpStrength : kPlainStrength)[card.rank];
}

bool Beats(Card card, Card best, int contract) {
    // A card of another suit wins only as a trump of the contract's suit. Contracts 4 and 5 equal
    // no suit, so there it never does.
    return card.suit == best.suit ? Strength(card, contract) > Strength(best, contract) : card.suit == contract;
}

int WinningIndex(const Cards& trick, int contract) {
    int best = 0;
    for (int index = 1; index < std::ssize(trick); ++index) {
        if (Beats(trick[index], trick[best], contract)) best = index;
    }
    return best;
}

Cards LegalCards(const Cards& hand, const Cards& trick, int contract) {
    if (trick.empty()) return hand;
    const int winning = WinningIndex(trick, contract);
    const auto takes = [&](Card card) { return Beats(card, trick[winning], contract); };

    const Cards following = Those(hand, [&](Card card) { return card.suit == trick.front().suit; });
    if (!following.empty()) {
        const Cards higher = Those(following, takes);
        return IsTrump(trick.front(), contract) && !higher.empty() ? higher : following;
    }
    // The partner played two cards ago; in a trick of one card this compares 0 with -1 and is
    // false.
    const bool partnerHoldsIt = winning == std::ssize(trick) - 2;
    // The hand is void in the led suit here, so a card that takes the trick must be a trump, and a
    // higher one if a trump already holds it.
    const Cards trumps = Those(hand, takes);
    return partnerHoldsIt || trumps.empty() ? hand : trumps;
}

}  // namespace orvenda::standin
