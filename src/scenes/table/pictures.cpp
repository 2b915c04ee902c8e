/*
 * Loads the sprites for card faces and contract symbols into tables, building each asset name from
 * the indices.
 */
#include "scenes/table/pictures.hpp"

#include <fmt/core.h>

#include "engine/assets.hpp"

namespace orvenda {

PerCard<Sprite> CardFaces() {
    // The order of both lists fixes the index of each card: faces[1][4] is "cards/diamonds_jack".
    // Reordering them would give cards the wrong pictures.
    constexpr std::array kSuits{"hearts", "diamonds", "spades", "clubs"};
    constexpr std::array kRanks{"7", "8", "9", "10", "jack", "queen", "king", "ace"};
    PerCard<Sprite> faces;
    for (int suit = 0; suit < kSuitCount; ++suit) {
        for (int rank = 0; rank < kCardsPerSuit; ++rank) {
            faces[suit][rank] = Art(fmt::format("cards/{}_{}", kSuits[suit], kRanks[rank]));
        }
    }
    return faces;
}

PerContract<Sprite> ContractSymbols() {
    PerContract<Sprite> symbols;
    for (int contract = 0; contract < kContractCount; ++contract) {
        symbols[contract] = Art(fmt::format("table/contract_{}", contract));
    }
    return symbols;
}

}  // namespace orvenda
