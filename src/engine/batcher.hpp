#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/draw_list.hpp"
#include "engine/painter.hpp"
#include "engine/sprite.hpp"

namespace orvenda {

/// Gathers a picture's polygons into few draw calls. A polygon joins the earliest call with its page and blending that
/// is not under anything it covers, so the rows of a list share their calls however their layers alternate. Polygons
/// copied one after another from one call of the last picture, lying close together, as a text's glyphs do, are a run
/// that joins a call as one, under nothing that the run's bounds cover.
class Batcher {
public:
    Batcher();

    /// Begins a picture in `list`, which must outlast it. `last` is the picture before, which must stay as it is until
    /// this one ends. Returns whether that was made for the same window and canvas, so that its polygons can be copied.
    bool Begin(DrawList& list, const DrawList& last);
    /// A convex polygon in canvas space. A null page is plain colour. `opaque`, in canvas space, is a part that the
    /// polygon would cover wholly at full alpha; it counts only when the polygon is drawn so (see cover.hpp).
    void Add(const Page* page, bool additive, std::span<const Corner> corners, const Rect& opaque = {});
    /// Adds the last picture's polygon at `place` again, as `Add` would make it from the same call, in the same state,
    /// though maybe in a later call: it joins the open run when it follows the run's last polygon in the same call and
    /// lies close enough to the run.
    void Repeat(const Page* page, bool additive, std::uint32_t place);
    /// How many polygons the picture has so far, those of the open run among them.
    std::uint32_t PlaceCount() const { return static_cast<std::uint32_t>(_list->Places().size() + _run.count); }
    /// Ends the open run, so that what comes next starts a run of its own, as another graphic's polygons do.
    void EndRun() {
        if (_run.count > 0) AddRun();
    }
    /// Counts polygons painted afresh in a turn that began as in the last picture, which may come out as they did.
    void CountMayBeAsBefore(std::uint32_t polygons) { _list->CountMayBeAsBefore(polygons); }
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

    /// The first and last batch of a page and blending, each linked to the next of them by `_nextLike`.
    struct Like {
        std::uintptr_t key = 0;
        std::uint32_t first = 0, last = 0;
    };

    /// Adds the open run's polygons to their call, and closes the run.
    void AddRun();
    DrawList::Batch& BatchFor(const Page* page, bool additive, const Rect& pixels);
    /// The chain of a page and blending, or the free slot where it would be.
    Like& LikeOf(std::uintptr_t key);
    /// Puts a new batch, which comes last, at the end of the chain of its page and blending.
    void Chain(std::uintptr_t key);

    Page _white;
    DrawList* _list = nullptr;
    const DrawList* _last = nullptr;
    Transform _toScreen;
    Vec2 _screen;
    /// Cells of `_topBatch` to a pixel, across and down.
    Vec2 _cellScale;
    float _leastCover = 0;
    /// For each cell of a grid over the window, the latest batch that draws in it; each row with a word's room past
    /// its end, which stays empty, to be read a word at a time.
    std::array<std::array<std::uint8_t, kColumns + 8>, kRows> _topBatch{};
    /// The latest of each row of `_topBatch`, so that a row that holds none later than a call is passed at once.
    std::array<std::uint8_t, kRows> _rowTop{};
    /// The page and blending of each batch, and the next batch of the same.
    std::vector<std::uintptr_t> _batchKeys;
    std::vector<std::uint32_t> _nextLike;
    /// The chains by page and blending, in a table open to probing, at most half full.
    std::vector<Like> _likes;
    size_t _likeCount = 0;
    std::uintptr_t _lastKey = 0;
    Like* _lastLike = nullptr;

    /// Polygons that come one after another from one call of the last picture: their page and blending, the first of
    /// them there and how many, and their bounds and the sum of their areas, in pixels.
    struct Run {
        const Page* page = nullptr;
        bool additive = false;
        std::uint32_t first = 0, count = 0;
        Rect pixels;
        float area = 0;
    };
    Run _run;
};

}  // namespace orvenda
