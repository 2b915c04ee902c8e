#pragma once

namespace orvenda {

class Node;

/// The end of a game, named "GameEnd", and the notice that follows a fast game.
void BuildGameEnd(Node& parent);

}  // namespace orvenda
