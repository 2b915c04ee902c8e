#pragma once

#include "table/cards_manager.hpp"
#include "table/user.hpp"

namespace orvenda {

struct CardsParts {
    CardsManager* manager;
    User::Spots bottom, right, top, left;
};

/// The layer of the cards. Each is named by its letter: "Cards/a" is the seven of hearts.
CardsParts BuildCards(Node& parent);

}  // namespace orvenda
