#pragma once

#include "engine/geometry.hpp"

/// A card club in the evening.
namespace orvenda::kit {

inline constexpr Color kFelt = Color::Hex(0x0F4D36);
inline constexpr Color kDeepFelt = Color::Hex(0x06251A);
inline constexpr Color kBrass = Color::Hex(0xD9B36A);
inline constexpr Color kCream = Color::Hex(0xF3E7CF);
inline constexpr Color kCrimson = Color::Hex(0xB3202A);

inline constexpr Color kGold = Color::Hex(0xFFDD8A);   ///< Titles, prizes and light.
inline constexpr Color kMuted = Color::Hex(0xC4BFA3);  ///< What matters less, on felt or walnut.
inline constexpr Color kGain = Color::Hex(0x86E39B);   ///< Good news, on felt or walnut.
inline constexpr Color kLoss = Color::Hex(0xFF8D82);   ///< Bad news, on felt or walnut.
inline constexpr Color kInk = Color::Hex(0x2E1B0C);    ///< On paper and on brass.
inline constexpr Color kFadedInk = Color::Hex(0x85725A);
inline constexpr Color kShade = Color::Hex(0x020A06, 0.74F);  ///< Over the screen behind a dialog.

}  // namespace orvenda::kit
