#pragma once

#include <optional>

#include "table/game_menu_manager.hpp"
#include "table/user.hpp"

namespace orvenda {

struct SeatSetup {
    User::Location location;
    User::Spots spots;
    Text* roundScore = nullptr;
    PerContract<TalkButton> contracts;  ///< Of the bidding menu.
    GiftPanel* giftPanel = nullptr;
};

struct SeatParts {
    Node& root;
    User* user;
    std::optional<GameMenuManager::OwnSeat> ownSeat;  ///< Only the bottom seat has one.
};

/// A seat named "BottomSeat", "RightSeat", "TopSeat" or "LeftSeat".
SeatParts BuildSeat(Node& parent, const SeatSetup& setup);

}  // namespace orvenda
