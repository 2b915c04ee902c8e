#include "engine/cover.hpp"

#include <algorithm>

namespace orvenda {

// The rasteriser gives a pixel to a polygon when the pixel's centre lies inside it: those of the whole pixels lie half
// a pixel within.
platform::PixelRect CoverOf(const Rect& pixels, Vec2 screen) {
    const int left = CeilWithin(pixels.min.x, screen.x);
    const int top = CeilWithin(pixels.min.y, screen.y);
    const int right = FloorWithin(pixels.max.x, screen.x);
    const int bottom = FloorWithin(pixels.max.y, screen.y);
    if (right <= left || bottom <= top || std::int64_t{right - left} * (bottom - top) < kLeastCover) return {};
    return {left, top, right - left, bottom - top};
}

}  // namespace orvenda
