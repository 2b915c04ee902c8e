#pragma once

namespace orvenda {

class Node;

/// The profile of a player, named "PlayerPanel". `parent` is seen both in the lobby and at the table.
void BuildPlayerPanel(Node& parent);

}  // namespace orvenda
