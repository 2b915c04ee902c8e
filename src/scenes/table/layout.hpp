#pragma once

#include "engine/placement.hpp"

/// Where the seats are. Between them lie the trick and the bidding menu, and along the bottom edge the fan, which is
/// 1250 units wide; the corners are the HUD's.
namespace orvenda::table_layout {

inline constexpr Vec2 kAvatarSize{152, 152};
inline constexpr Placement kBottomSeat = place::Around(anchor::kBottomLeft, {146, 188}, kAvatarSize);
inline constexpr Placement kRightSeat = place::Around(anchor::kRight, {-140, 70}, kAvatarSize);
inline constexpr Placement kTopSeat = place::Around(anchor::kTop, {0, -120}, kAvatarSize);
inline constexpr Placement kLeftSeat = place::Around(anchor::kLeft, {140, 70}, kAvatarSize);

inline constexpr Vec2 kTrickCentre{0, 2};

}  // namespace orvenda::table_layout
