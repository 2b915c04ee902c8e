#pragma once

#include "engine/placement.hpp"
#include "tournaments/badges/badge.hpp"

namespace orvenda {

/// A badge with its ribbon is this wide and high at a `size` of 1.
inline constexpr float kBadgeSide = 210;

/// A badge's picture, to be initialised. `size` is within it, so that its own node is free to be scaled.
Badge& BuildBadge(Node& parent, Vec2 position, float size);
BadgeSlot BuildBadgeSlot(Node& parent, Vec2 position, float size);

}  // namespace orvenda
