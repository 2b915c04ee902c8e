#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "harness/client.hpp"
#include "table/game_manager.hpp"

/// The table alone, without a lobby or a server: the caller speaks for the server, and may say what no server would.
namespace orvenda::harness::staged {

/// The ids in the order of play.
inline constexpr int kMe = 1, kRight = 2, kPartner = 3, kLeft = 4;

/// Launches the client into an empty table of that room, whose games go to 151.
GameManager& OpenTable(Client& client, const std::string& roomType = "micro");
/// The player at seat index 0, two people, and a bot on the left.
Seating Players();
/// The cards of a run of letters.
std::vector<CardId> Cards(std::string_view letters);

}  // namespace orvenda::harness::staged
