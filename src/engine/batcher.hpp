#pragma once

#include <array>
#include <span>

#include "engine/draw_list.hpp"
#include "engine/painter.hpp"
#include "engine/sprite.hpp"

namespace orvenda {

/// Gathers a picture's polygons into few draw calls. A polygon joins the earliest call with its page and blending that
/// is not under anything it covers, so the rows of a list share their calls however their layers alternate.
class Batcher {
public:
    Batcher();

    /// Begins a picture in `list`, which must outlast it.
    void Begin(DrawList& list);
    /// A convex polygon in canvas space. A null page is plain colour. `opaque`, in canvas space, is a part that the
    /// polygon would cover wholly at full alpha; it counts only when the polygon is drawn so (see cover.hpp).
    void Add(const Page* page, bool additive, std::span<const Corner> corners, const Rect& opaque = {});
    /// Ends the picture, after which no page is read for it.
    void End();
    /// `kLeastCover` in square canvas units, in this picture.
    float LeastCover() const { return _leastCover; }

private:
    static constexpr int kColumns = 128;
    static constexpr int kRows = 72;

    struct Cells {
        int left, right, top, bottom;
    };

    DrawList::Batch& BatchFor(const Page* page, bool additive, const Cells& cells);

    Page _white;
    DrawList* _list = nullptr;
    Transform _toScreen;
    Vec2 _screen;
    float _leastCover = 0;
    /// For each cell of a grid over the window, the latest batch that draws in it.
    std::array<std::array<std::uint8_t, kColumns>, kRows> _topBatch{};
};

}  // namespace orvenda
