#pragma once

#include "engine/geometry.hpp"

/// The colours in which the diagnostics say how things stand.
namespace orvenda {

inline constexpr Color kSignalGreen{0, 1, 0};
inline constexpr Color kSignalYellow{1, 0.922F, 0.016F};
inline constexpr Color kSignalRed{1, 0, 0};

}  // namespace orvenda
