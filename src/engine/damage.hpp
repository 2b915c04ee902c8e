#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/polygon.hpp"
#include "platform/window.hpp"

namespace orvenda {

/// Where one picture differs from the last: a few rectangles of the window that keep apart what lies apart.
///
/// A picture is compared as the polygons that it draws, from back to front. Those that both pictures draw in the same
/// order are kept; the bounds of every other, old or new, are damaged. A pixel outside them is covered by the same
/// polygons in the same order as before, so it keeps its colour. So does a pixel that a kept polygon hides, whatever
/// changed under it.
class Damage {
public:
    /// Finds what differs from `before` to `after`, in a window of `window`. Where `copies` holds, for each polygon of
    /// `after`, the polygon of `before` that it is a copy of, or a negative number, the copies that come in the order
    /// of what they were copied from are kept, in place of the polygons found by their keys. `wideBefore` and
    /// `wideAfter` list polygons of each that are `WideFrom` the window. They only spare time: one that they leave
    /// out, or one listed that is not wide, changes nothing but how soon a picture drawn whole is found.
    void Compare(std::span<const Polygon> before, std::span<const Polygon> after, platform::PixelSize window,
                 std::span<const std::int32_t> copies = {}, std::span<const std::uint32_t> wideBefore = {},
                 std::span<const std::uint32_t> wideAfter = {});
    /// The least width of a polygon that may damage alone more than is drawn in part, as a backdrop may: only such
    /// wide polygons can tell at once that a picture is drawn whole.
    static int WideFrom(platform::PixelSize window);

    /// Empty when nothing differs.
    std::span<const platform::PixelRect> Areas() const { return _areas; }
    /// Whether drawing the areas one by one would cost about as much as drawing the whole window.
    bool IsWhole() const { return _isWhole; }
    /// The share of the window that the areas cover, from 0 to 1.
    float Share() const { return _share; }

private:
    /// Keeps the polygons that both draw in the same order, found by their keys.
    void CompareByKeys(std::span<const Polygon> before, std::span<const Polygon> after,
                       std::span<const std::uint32_t> wideBefore, std::span<const std::uint32_t> wideAfter);
    bool PairInPlace(std::span<const Polygon> before, std::span<const Polygon> after);
    /// Keeps the copies that come in the same order as what they were copied from.
    void KeepCopies(size_t before, std::span<const std::int32_t> copies);
    void Match(std::span<const Polygon> before, std::span<const Polygon> after);
    /// Damages `bounds`, within the window.
    void Add(const platform::PixelRect& bounds);
    /// Puts an area among the others, merging those that lie close.
    void Place(platform::PixelRect area);
    /// Damages the bounds of the polygons that are not kept, less what the kept ones above them hide. `polygons` are
    /// those of a picture from `first` on, of which `wide` are wide.
    void AddChanged(std::span<const Polygon> polygons, const std::vector<std::uint8_t>& isKept,
                    std::span<const std::uint32_t> wide, size_t first);
    /// Whether one changed polygon alone damages more than is drawn in part, as a backdrop that moves or fades does,
    /// whatever the kept ones above it hide. The rest of the comparison, which could only add to it, is then spared.
    bool IsSurelyWhole(std::span<const Polygon> polygons, const std::vector<std::uint8_t>& isKept,
                       std::span<const std::uint32_t> wide, size_t first) const;
    static std::int64_t MostCoveredIn(platform::PixelSize window);
    /// Damages `bounds` less what `_hiding` covers.
    void AddUncovered(const platform::PixelRect& bounds);
    /// Whether any cell of `_nearHiding` that `rect` reaches is marked, once the covers not yet marked are.
    bool AreMarked(const platform::PixelRect& rect);
    /// The cells that `rect` reaches, from first to last; none when it is empty.
    struct Cells {
        int left, right, top, bottom;
    };
    Cells CellsOf(const platform::PixelRect& rect) const;
    static std::uint64_t BitsOf(const Cells& cells, int word);

    /// The side of a cell of `_nearHiding`, in pixels, as a shift.
    static constexpr int kCellShift = 4;

    platform::PixelSize _window;
    std::vector<platform::PixelRect> _areas;
    bool _isWhole = false;
    float _share = 0;
    /// The pixels of all areas, some maybe twice, and the most that is drawn in part.
    std::int64_t _covered = 0;
    std::int64_t _mostCovered = 0;
    platform::PixelRect _pending;

    // Kept for their memory.
    static constexpr std::uint32_t kNone = ~std::uint32_t{0};
    std::vector<std::uint32_t> _keyOwners;
    std::vector<std::uint32_t> _firstByKey;
    std::vector<std::uint32_t> _nextByKey;
    std::vector<std::int32_t> _matched;
    std::vector<std::uint32_t> _tails;
    std::vector<std::int32_t> _previous;
    /// Bytes rather than bits, which cost more to read one by one.
    std::vector<std::uint8_t> _isKeptBefore;
    std::vector<std::uint8_t> _isKeptAfter;
    std::vector<platform::PixelRect> _hiding;
    /// For each cell of a grid over the window, whether a cover in `_hiding` has reached it.
    /// A bit for each, row after row, each row in whole words.
    std::vector<std::uint64_t> _nearHiding;
    /// The covers taken into `_hiding` that have not marked their cells yet: they mark them only once a polygon within
    /// `_nearHidingBox` asks, as most changes lie away from every cover.
    std::vector<platform::PixelRect> _unmarked;
    size_t _wordsPerRow = 0;
    int _cellColumns = 0, _cellRows = 0;
    /// Holds every cover taken into `_hiding`; no cell outside it is marked.
    platform::PixelRect _nearHidingBox;
    std::vector<platform::PixelRect> _pieces;
    std::vector<platform::PixelRect> _spare;
};

}  // namespace orvenda
