#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The deck, and what a card is worth under each contract.
namespace orvenda::standin {

constexpr int kSeats = 4;
constexpr int kSuits = 4;
constexpr int kRanks = 8;

/// Contracts 0 to 3 make that suit trump: hearts, diamonds, spades, clubs.
constexpr int kNoTrumps = 4;
constexpr int kAllTrumps = 5;

enum Rank : int { Seven, Eight, Nine, Ten, Jack, Queen, King, Ace };

struct Card {
    int suit = 0;
    int rank = 0;

    bool operator==(const Card&) const = default;
};

using Cards = std::vector<Card>;
template <class T>
using PerSeat = std::array<T, kSeats>;
using PerTeam = std::array<int, 2>;

constexpr int TeamOf(int seat) {
    return seat % 2;
}
constexpr int SeatAfter(int seat, int steps = 1) {
    return (seat + steps) % kSeats;
}
constexpr int PartnerOf(int seat) {
    return SeatAfter(seat, 2);
}

/// A card's letter: a to h the hearts from seven to ace, i to p the diamonds, q to x the spades, y to F the clubs.
std::string Code(Card card);
std::string Codes(const Cards& cards);
std::optional<Card> CardOf(std::string_view code);
/// The cards of a run of letters. Throws `std::invalid_argument` for a letter that is no card.
Cards CardsOf(std::string_view codes);

bool Holds(const Cards& cards, Card card);
/// The order of a hand: suits of alternating colour, each from seven to ace. It is the same under every contract,
/// because the client keeps the first five cards where they are when the last three come.
void SortHand(Cards& cards);

bool IsTrump(Card card, int contract);
int Points(Card card, int contract);
/// Of two cards of one suit, the one with more strength takes the other.
int Strength(Card card, int contract);
bool Beats(Card card, Card best, int contract);
/// The index of the card that holds a trick, which must not be empty.
int WinningIndex(const Cards& trick, int contract);

/// The cards of a hand that may be added to a trick: follow suit, go higher in trumps, and trump an opponent's trick.
Cards LegalCards(const Cards& hand, const Cards& trick, int contract);

}  // namespace orvenda::standin
