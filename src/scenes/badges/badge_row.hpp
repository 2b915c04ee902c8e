#pragma once

#include "tournaments/badges/badge_row.hpp"

namespace orvenda {

inline constexpr Vec2 kBadgeRowSize{1180, 266};

/// A row of the badges screen, with its claim view.
BadgeRow& BuildBadgeRow(Node& parent);

}  // namespace orvenda
