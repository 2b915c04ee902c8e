#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/draw_list.hpp"

namespace orvenda {

/// Draws a picture's list whole, or again only within areas, over what the window keeps of the last picture.
class AreaDrawer {
public:
    static void DrawWhole(platform::Window& window, const DrawList& list);
    /// Outside the areas, the window must hold what the list would draw.
    void DrawWithin(platform::Window& window, DrawList& list, std::span<const platform::PixelRect> areas);

private:
    /// Draws up to `kMostAreas` areas, after one pass over the polygons that finds those that reach each.
    void DrawGroup(platform::Window& window, DrawList& list, std::span<const platform::PixelRect> areas);

    /// As many areas as a mask has bits.
    static constexpr size_t kMostAreas = 64;
    /// Up to this many areas, each polygon is tested against each.
    static constexpr size_t kFewAreas = 3;
    /// The side of a band, in pixels, as a shift.
    static constexpr int kBandShift = 4;
    /// The pixels beside the window that the bands hold too.
    static constexpr int kMargin = 1 << kBandShift;

    /// Which areas lie where, by bands of rows and of columns of the window: for each band, the areas that begin in it
    /// or before it, and those that end in it or after it.
    struct Bands {
        void Mark(std::span<const platform::PixelRect> areas, platform::PixelSize window);
        /// The areas that a rectangle may reach, as a mask: all that it reaches, and maybe some that lie near. To a
        /// band, they are those that begin at or before its last band and end at or after its first.
        struct Reach {
            std::uint64_t operator()(const platform::PixelRect& rect) const {
                // Bounds lie within the window but for a margin; what lies further is taken as on its edge.
                const std::uint32_t top = static_cast<std::uint32_t>(rect.y) + kMargin;
                const std::uint32_t bottom = top + static_cast<std::uint32_t>(rect.height) - 1;
                const std::uint32_t left = static_cast<std::uint32_t>(rect.x) + kMargin;
                const std::uint32_t right = left + static_cast<std::uint32_t>(rect.width) - 1;
                if (top > lastRow || bottom > lastRow || left > lastColumn || right > lastColumn) return Outside(rect);
                return beginByRow[bottom >> kBandShift] & endFromRow[top >> kBandShift] &
                       beginByColumn[right >> kBandShift] & endFromColumn[left >> kBandShift];
            }
            std::uint64_t Outside(const platform::PixelRect& rect) const;

            const std::uint64_t *beginByRow, *endFromRow, *beginByColumn, *endFromColumn;
            /// The last pixels that the bands hold, counted from `kMargin` before the window's first.
            std::uint32_t lastRow, lastColumn;
        };
        Reach Reaching() const;

        std::vector<std::uint64_t> beginByRow, endFromRow, beginByColumn, endFromColumn;
    };

    Bands _bands;
    /// A polygon that reaches an area, and the list, of that area and the polygon's batch, that it goes in.
    struct Hit {
        std::uint32_t list, polygon;
    };
    std::vector<Hit> _hits;
    /// The polygons of each list, list after list, and where each list begins.
    std::vector<std::uint32_t> _reaching;
    std::vector<std::uint32_t> _listStarts;
    /// For each area, the latest polygon whose cover holds all of it.
    std::vector<std::uint32_t> _firstDrawn;
    std::vector<int> _indices;
};

}  // namespace orvenda
