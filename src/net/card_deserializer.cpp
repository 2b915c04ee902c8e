/*
 * Maps a card to a letter and back through its index in one table, so both directions depend on
 * the same letter order.
 */
#include "net/card_deserializer.hpp"

#include <stdexcept>

namespace orvenda {
namespace {

/// Suit after suit.
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEF";
static_assert(kLetters.size() == kSuitCount * kCardsPerSuit);

}  // namespace

std::string CardDeserializer::GetCard(int cardType, int cardNumber) {
    if (cardType < 0 || cardType >= kSuitCount || cardNumber < 0 || cardNumber >= kCardsPerSuit) {
        throw std::out_of_range{"No such card in the deck"};
    }
    // Suit 2, number 3 gives index 2 * 8 + 3 = 19, the letter "t".
    return {kLetters[cardType * kCardsPerSuit + cardNumber]};
}

void CardDeserializer::GetNumbers(std::string_view card, int& cardType, int& cardNumber) {
    // Without the size check, find would also accept "ab", at index 0.
    const auto index = card.size() == 1 ? kLetters.find(card) : std::string_view::npos;
    if (index == std::string_view::npos) return;
    cardType = static_cast<int>(index) / kCardsPerSuit;
    cardNumber = static_cast<int>(index) % kCardsPerSuit;
}

}  // namespace orvenda
