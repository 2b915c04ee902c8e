#pragma once

#include <cstdint>
#include <span>

#include "platform/window.hpp"

namespace orvenda {

/// A convex polygon of a picture, as comparing two pictures sees it: what it draws, the pixels that it may touch, and
/// those that it covers, which is to say hides for sure (see cover.hpp).
struct Polygon {
    /// Stands for all that it draws: its page's revision, its blending and its corners. Two polygons with equal keys
    /// are taken to draw the same pixels. A polygon that is not keyed has a key that no polygon drawing otherwise has
    /// (see `DrawList`).
    std::uint64_t key = 0;
    platform::PixelRect bounds;
    platform::PixelRect cover;
    bool operator==(const Polygon&) const = default;
};

/// The key of a polygon with these corners, in window pixels, drawn from a page of `revision`.
std::uint64_t KeyOf(std::uint64_t revision, bool additive, std::span<const platform::Vertex> corners);

}  // namespace orvenda
