/*
 * Writes a colour as hex mark-up, where a channel of 0.5 becomes 127 and so "7F".
 */
#include "foundation/color_vt.hpp"

#include <fmt/core.h>

namespace orvenda::ColorVT {

std::string ToHex(const Color& color) {
    const auto byte = [](float channel) { return static_cast<int>(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

}  // namespace orvenda::ColorVT
