#pragma once

#include <string>

#include "engine/geometry.hpp"

namespace orvenda::ColorVT {

/// "#RRGGBB", for colour mark-up. Each channel is held to 0..1 and rounded down; alpha is dropped.
std::string ToHex(const Color& color);

}  // namespace orvenda::ColorVT
