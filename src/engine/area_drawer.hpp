#pragma once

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
    void DrawArea(platform::Window& window, DrawList& list, const platform::PixelRect& area);

    /// A polygon's triangles in its batch, and the edges of the pixels that it may touch.
    struct Triangles {
        int top, bottom, left, right;
        std::uint32_t firstIndex, indexCount;
    };

    /// The polygons by batch, each batch's in the order in which they are drawn, and where each batch's begin.
    std::vector<Triangles> _byBatch;
    std::vector<std::uint32_t> _batchStarts;
    std::vector<int> _indices;
};

}  // namespace orvenda
