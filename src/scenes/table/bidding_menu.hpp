#pragma once

#include "table/game_menu_manager.hpp"

namespace orvenda {

/// The bidding menu with its doubles, and the offer of a declaration.
GameMenuManager::Bidding BuildBiddingMenu(Node& parent);

}  // namespace orvenda
