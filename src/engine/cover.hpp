#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/geometry.hpp"
#include "platform/window.hpp"

namespace orvenda {

/// A polygon's cover is the whole pixels of the window that it is sure to hide: what lies under them need not be drawn
/// again when it changes, nor anything under a cover that holds all of an area drawn again.
///
/// The opaque rectangle that becomes a cover comes a long way, and each step rounds inward, so that no pixel is ever
/// claimed that the polygon does not hide:
/// 1. The atlas tool finds the largest rectangle of a picture whose squares of its grid (six pixels at the highest
///    density, two at the lowest) are all opaque, and gives up a square on each side, which filtering mixes with what
///    lies beside it.
/// 2. The atlas index holds that rectangle in pixels of the highest density, and the art library turns it into texture
///    coordinates of the page.
/// 3. `Picture::opaque` keeps those. A downloaded picture that is opaque throughout claims the whole of itself; one
///    on a shared page gives up its edge pixels, which filtering mixes with the clear frame around it.
/// 4. The painter's `Quad` takes the opaque coordinates that it shows to the same share of its rectangle, in the
///    graphic's space; plain colour covers all of it. A quad that would show fewer than `kLeastCover` pixels claims
///    nothing.
/// 5. A cut (a fill) takes off what lies outside it, in the graphic's space. The rectangle goes to the canvas as the
///    upright rectangle that its picture holds wholly, and only where the graphic is turned by no more than a hair;
///    then each mask takes off what lies outside it. A slanted cut or mask claims nothing.
/// 6. The batcher hands it to the draw list, which keeps it only for a polygon that is drawn at full alpha, covering
///    rather than adding light, from a page that has a texture; `CoverOf` then takes the whole pixels whose centres
///    lie half a pixel within it.
/// `CoverOf` gives no cover of fewer than `kLeastCover` pixels, so neither `Damage` nor drawing within an area sees
/// one.
constexpr std::int64_t kLeastCover = 32 * 32;

constexpr bool Contains(const platform::PixelRect& outer, const platform::PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

constexpr bool Overlap(const platform::PixelRect& a, const platform::PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// `value` held within 0 to `size`, where nothing is lost, rounded down or up.
inline int FloorWithin(float value, float size) {
    return static_cast<int>(value > 0 ? std::min(value, size) : 0.F);
}
inline int CeilWithin(float value, float size) {
    const float held = value > 0 ? std::min(value, size) : 0.F;
    const int down = static_cast<int>(held);
    return static_cast<float>(down) < held ? down + 1 : down;
}

/// The whole pixels of a window of `screen` pixels inside `pixels`, given in window pixels.
platform::PixelRect CoverOf(const Rect& pixels, Vec2 screen);

}  // namespace orvenda
