#pragma once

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
    GameMenuManager::OwnSeat ownSeat;  ///< Of the bottom seat.
};

/// A seat named "BottomSeat", "RightSeat", "TopSeat" or "LeftSeat".
SeatParts BuildSeat(Node& parent, const SeatSetup& setup);

}  // namespace orvenda
