#pragma once

#include <string>
#include <vector>

#include "standin/rules/cards.hpp"

namespace orvenda::standin {

/// Cards of one hand that earn points together.
struct Declaration {
    std::string word;  ///< "tierce", "quarte", "quint", "4x" or "blot".
    int points = 0;    ///< On the scale of card points.
    Cards cards;       ///< Lowest first.
};

using Declarations = std::vector<Declaration>;

/// The sequences and the fours of a kind in a full hand; no card serves twice. No trumps has none.
Declarations FindDeclarations(const Cards& hand, int contract);

/// What counts of the seats' declarations: the sequences of the team with the best one, and likewise the fours of a
/// kind. Between equals, neither team's count.
PerSeat<Declarations> KeepTheBest(PerSeat<Declarations> declared);

}  // namespace orvenda::standin
