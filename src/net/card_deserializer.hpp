#pragma once

#include <string>
#include <string_view>

namespace orvenda {

inline constexpr int kSuitCount = 4;
inline constexpr int kCardsPerSuit = 8;

/// One card of the deck. Every one that the connection hands out is within range.
struct CardId {
    int cardType = 0;    ///< The suit: hearts 0, diamonds 1, spades 2, clubs 3.
    int cardNumber = 0;  ///< The place within the suit, 0 to 7.

    bool operator==(const CardId&) const = default;
};

/// The one letter as which a card travels between the server and the client.
class CardDeserializer {
public:
    /// The card's letter. Throws `std::out_of_range` for a card that is not in the deck.
    static std::string GetCard(int cardType, int cardNumber);

    /// The card of a letter. Any other text leaves both outputs as they were.
    static void GetNumbers(std::string_view card, int& cardType, int& cardNumber);
};

}  // namespace orvenda
