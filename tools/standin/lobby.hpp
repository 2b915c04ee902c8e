#pragma once

#include "standin/json.hpp"
#include "standin/server.hpp"

/// What a player does between tables: the welcome, asking for a room, and opening or joining a friends' table.
namespace orvenda::standin {

/// Handles any game event of a player, and passes those of a table on to it. Throws at one that makes no sense.
void OnEvent(World& world, Player& player, const Json& message);
/// The player's socket has gone. A seat at a running game is kept; any other is given up.
void OnOffline(World& world, Player& player);

}  // namespace orvenda::standin
