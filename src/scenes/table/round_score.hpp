#pragma once

namespace orvenda {

class Node;

/// The score sheet that is shown after each round, named "Breakdown".
void BuildRoundScore(Node& parent);

}  // namespace orvenda
