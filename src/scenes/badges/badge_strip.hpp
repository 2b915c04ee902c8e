#pragma once

#include "engine/node.hpp"
#include "tournaments/badges/badge_strip.hpp"
#include "tournaments/badges/strip_scrolling.hpp"

namespace orvenda {

struct BadgeStripParts {
    Node& root;
    ScrollerFocus* scroller;  ///< Starts disabled; its panel enables it while it is shown.
    BadgeStrip* strip;        ///< Tells of taps on its items.
};

/// The endless strip of a player's badges, which `Badges` fills. Its box is at least 190 units high, and best 700 wide.
BadgeStripParts BuildBadgeStrip(Node& parent, const Placement& at);

}  // namespace orvenda
