#pragma once

#include "engine/geometry.hpp"

namespace orvenda {

class ChestController;
class Node;

/// A chest with chips of all three colours in it, unseen until it is shown. Its node, 440x400 at scale 1, is free to be
/// moved and scaled.
ChestController& BuildRewardChest(Node& parent, Vec2 position, float scale = 1);

}  // namespace orvenda
