#include "engine/damage.hpp"

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

#include "engine/cover.hpp"

namespace orvenda {
namespace {

using platform::PixelRect;

/// Two areas are drawn as one when that draws no more than this many pixels beyond them: each area drawn costs a pass
/// over the draw calls that reach it.
constexpr std::int64_t kMergeSlack = 64 * 64;
/// Past this many the two that waste least are merged. What is hidden is cut out of a change as rings of thin bands,
/// which too few areas would join again across what they go round.
constexpr size_t kMostAreas = 24;
/// A changed polygon is cut into at most about this many pieces around the covers above it.
constexpr size_t kMostPieces = 32;
/// Only this many of the largest covers are cut out.
constexpr size_t kMostHiding = 48;
/// Past this share of the window, drawing it whole costs less than drawing the areas.
constexpr float kMostShare = 0.6F;

constexpr std::int64_t AreaOf(const PixelRect& rect) {
    return std::int64_t{rect.width} * rect.height;
}

constexpr PixelRect Union(const PixelRect& a, const PixelRect& b) {
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left, std::max(a.y + a.height, b.y + b.height) - top};
}

/// What the two share; empty when they share nothing.
constexpr PixelRect CommonPart(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    return right > left && bottom > top ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

/// Whether the two are the same: as bytes, which costs less than field by field.
inline bool IsSame(const Polygon& a, const Polygon& b) {
    static_assert(std::has_unique_object_representations_v<Polygon>);
    return std::memcmp(&a, &b, sizeof(Polygon)) == 0;
}

/// The pixels that drawing the two as one would add.
constexpr std::int64_t WasteOf(const PixelRect& a, const PixelRect& b) {
    return AreaOf(Union(a, b)) - AreaOf(a) - AreaOf(b);
}

}  // namespace

void Damage::Compare(std::span<const Polygon> before, std::span<const Polygon> after, platform::PixelSize window,
                     std::span<const std::int32_t> copies, std::span<const std::uint32_t> wideBefore,
                     std::span<const std::uint32_t> wideAfter) {
    _window = window;
    _areas.clear();
    _isWhole = false;
    _share = 0;
    _covered = 0;
    _pending = {};
    _cellColumns = std::max(0, window.width >> kCellShift) + 1;
    _cellRows = std::max(0, window.height >> kCellShift) + 1;
    _mostCovered = MostCoveredIn(window);

    if (copies.size() == after.size() && !after.empty()) {
        KeepCopies(before.size(), copies);
        AddChanged(before, _isKeptBefore, wideBefore, 0);
        AddChanged(after, _isKeptAfter, wideAfter, 0);
    } else {
        CompareByKeys(before, after, wideBefore, wideAfter);
    }
    if (_pending.width > 0) Place(std::exchange(_pending, {}));

    const std::int64_t whole = std::int64_t{window.width} * window.height;
    _share = whole > 0 ? std::min(1.F, static_cast<float>(_covered) / static_cast<float>(whole)) : 1.F;
    if (_isWhole || _share > kMostShare) {
        _isWhole = true;
        _share = 1;
        _areas.assign(1, {0, 0, window.width, window.height});
    }
}

std::int64_t Damage::MostCoveredIn(platform::PixelSize window) {
    return static_cast<std::int64_t>(kMostShare * static_cast<float>(window.width) * static_cast<float>(window.height));
}

// A polygon narrower than this, and so no higher within the window than the window, reaches no more than is drawn in
// part.
int Damage::WideFrom(platform::PixelSize window) {
    if (window.height <= 0) return std::numeric_limits<int>::max();
    return static_cast<int>(
        std::min<std::int64_t>(MostCoveredIn(window) / window.height + 1, std::numeric_limits<int>::max()));
}

void Damage::CompareByKeys(std::span<const Polygon> before, std::span<const Polygon> after,
                           std::span<const std::uint32_t> wideBefore, std::span<const std::uint32_t> wideAfter) {
    // Most changes leave the ends of the picture as they were.
    size_t head = 0;
    while (head < before.size() && head < after.size() && IsSame(before[head], after[head])) ++head;
    size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           IsSame(before[before.size() - 1 - tail], after[after.size() - 1 - tail])) {
        ++tail;
    }
    const std::span<const Polygon> changedBefore = before.subspan(head, before.size() - head - tail);
    const std::span<const Polygon> changedAfter = after.subspan(head, after.size() - head - tail);
    if (!PairInPlace(changedBefore, changedAfter)) Match(changedBefore, changedAfter);
    AddChanged(before.subspan(head), _isKeptBefore, wideBefore, head);
    AddChanged(after.subspan(head), _isKeptAfter, wideAfter, head);
}

void Damage::KeepCopies(size_t before, std::span<const std::int32_t> copies) {
    _isKeptBefore.assign(before, false);
    _isKeptAfter.assign(copies.size(), false);
    // Copies come in the order of what they were copied from; one that did not would be drawn again.
    std::int64_t last = -1;
    for (size_t i = 0; i < copies.size(); ++i) {
        const std::int64_t copyOf = copies[i];
        if (copyOf <= last || copyOf >= static_cast<std::int64_t>(before)) continue;
        _isKeptAfter[i] = true;
        _isKeptBefore[static_cast<size_t>(copyOf)] = true;
        last = copyOf;
    }
}

// When as many polygons came as went, most often things have only moved or changed: pairing each with the one in its
// place is then enough, and costs least.
bool Damage::PairInPlace(std::span<const Polygon> before, std::span<const Polygon> after) {
    if (before.size() != after.size()) return false;
    _isKeptBefore.assign(before.size(), false);
    size_t kept = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        if (IsSame(before[i], after[i])) _isKeptBefore[i] = true, ++kept;
    }
    _isKeptAfter = _isKeptBefore;
    return 2 * kept >= before.size();
}

// Pairs each polygon of `after` with an equal one of `before`, and keeps the longest run of pairs that is in the same
// order in both.
void Damage::Match(std::span<const Polygon> before, std::span<const Polygon> after) {
    _isKeptBefore.assign(before.size(), false);
    _isKeptAfter.assign(after.size(), false);
    if (before.empty() || after.empty()) return;

    // The polygons of `before` by key, in a table open to probing: each key's slot holds one of its polygons, which
    // tells the key, and the first of a chain of those not yet taken, from first to last.
    size_t slots = 16;
    while (slots < 2 * before.size()) slots *= 2;
    const size_t slotMask = slots - 1;
    _keyOwners.assign(slots, kNone);
    _firstByKey.resize(slots);
    _nextByKey.resize(before.size());
    const auto slotOf = [&](std::uint64_t key) {
        size_t slot = static_cast<size_t>(key ^ (key >> 32)) & slotMask;
        while (_keyOwners[slot] != kNone && before[_keyOwners[slot]].key != key) slot = (slot + 1) & slotMask;
        return slot;
    };
    for (size_t i = before.size(); i-- > 0;) {
        const size_t slot = slotOf(before[i].key);
        const bool isNew = _keyOwners[slot] == kNone;
        _keyOwners[slot] = static_cast<std::uint32_t>(i);
        _nextByKey[i] = isNew ? kNone : _firstByKey[slot];
        _firstByKey[slot] = static_cast<std::uint32_t>(i);
    }
    _matched.assign(after.size(), -1);
    for (size_t j = 0; j < after.size(); ++j) {
        // The first of the chain that is the same is taken, and leaves the chain.
        const size_t slot = slotOf(after[j].key);
        if (_keyOwners[slot] == kNone) continue;
        std::uint32_t* link = &_firstByKey[slot];
        while (*link != kNone && !IsSame(before[*link], after[j])) link = &_nextByKey[*link];
        if (*link == kNone) continue;
        _matched[j] = static_cast<std::int32_t>(*link);
        *link = _nextByKey[*link];
    }

    // The longest increasing run of the paired indices, by patience.
    _tails.clear();
    _previous.assign(after.size(), -1);
    for (size_t j = 0; j < after.size(); ++j) {
        if (_matched[j] < 0) continue;
        const auto place =
            std::ranges::lower_bound(_tails, _matched[j], {}, [&](std::uint32_t tail) { return _matched[tail]; });
        if (place != _tails.begin()) _previous[j] = static_cast<std::int32_t>(*(place - 1));
        if (place == _tails.end()) {
            _tails.push_back(static_cast<std::uint32_t>(j));
        } else {
            *place = static_cast<std::uint32_t>(j);
        }
    }
    for (std::int32_t j = _tails.empty() ? -1 : static_cast<std::int32_t>(_tails.back()); j >= 0; j = _previous[j]) {
        _isKeptAfter[j] = true;
        _isKeptBefore[_matched[j]] = true;
    }
}

void Damage::AddChanged(std::span<const Polygon> polygons, const std::vector<std::uint8_t>& isKept,
                        std::span<const std::uint32_t> wide, size_t first) {
    if (_isWhole || IsSurelyWhole(polygons, isKept, wide, first)) {
        _isWhole = true;
        return;
    }
    // From the top down, so that the covers above a polygon are known when it is reached.
    _hiding.clear();
    _nearHidingBox = {};
    _unmarked.clear();
    _wordsPerRow = (static_cast<size_t>(_cellColumns) + 63) / 64;
    _nearHiding.assign(_wordsPerRow * static_cast<size_t>(_cellRows), 0);
    for (size_t i = polygons.size(); i-- > 0 && !_isWhole;) {
        if (i >= isKept.size() || isKept[i]) {
            // The largest first, as each cut adds pieces; small ones would add more than they save.
            if (polygons[i].cover.width <= 0) continue;
            const std::int64_t area = AreaOf(polygons[i].cover);
            if (_hiding.size() == kMostHiding && area <= AreaOf(_hiding.back())) continue;
            if (_hiding.size() == kMostHiding) _hiding.pop_back();
            _hiding.insert(std::ranges::upper_bound(_hiding, area, std::greater{}, AreaOf), polygons[i].cover);
            _nearHidingBox = _nearHidingBox.width > 0 ? Union(_nearHidingBox, polygons[i].cover) : polygons[i].cover;
            _unmarked.push_back(polygons[i].cover);
        } else if (!Overlap(polygons[i].bounds, _nearHidingBox) || !AreMarked(polygons[i].bounds)) {
            Add(polygons[i].bounds);
        } else {
            AddUncovered(polygons[i].bounds);
        }
    }
}

// The changed polygon that reaches furthest into the window leaves at least its pixels in the window less what the
// kept covers above it share with it: all that a cover hides of it, and maybe more.
bool Damage::IsSurelyWhole(std::span<const Polygon> polygons, const std::vector<std::uint8_t>& isKept,
                           std::span<const std::uint32_t> wide, size_t first) const {
    const PixelRect window{0, 0, _window.width, _window.height};
    size_t largest = polygons.size();
    std::int64_t uncovered = _mostCovered;
    for (const std::uint32_t at : wide) {
        // Those before `first`, and past `isKept`, are the same in both pictures.
        const size_t i = at - first;
        if (at < first || i >= isKept.size() || isKept[i]) continue;
        const std::int64_t area = AreaOf(CommonPart(polygons[i].bounds, window));
        if (area > uncovered) largest = i, uncovered = area;
    }
    if (largest == polygons.size()) return false;
    const PixelRect bounds = CommonPart(polygons[largest].bounds, window);
    for (size_t i = largest + 1; i < polygons.size() && uncovered > _mostCovered; ++i) {
        if (i >= isKept.size() || isKept[i]) uncovered -= AreaOf(CommonPart(polygons[i].cover, bounds));
    }
    return uncovered > _mostCovered;
}

// A cell is marked once a cover reaches it, and stays marked when the cover gives way to a larger one: a polygon that
// reaches no marked cell is hidden by no cover.
bool Damage::AreMarked(const PixelRect& rect) {
    for (const PixelRect& cover : _unmarked) {
        const Cells cells = CellsOf(cover);
        for (int row = cells.top; row <= cells.bottom; ++row) {
            std::uint64_t* line = _nearHiding.data() + static_cast<size_t>(row) * _wordsPerRow;
            for (int word = cells.left >> 6; word <= cells.right >> 6; ++word) line[word] |= BitsOf(cells, word);
        }
    }
    _unmarked.clear();
    const Cells cells = CellsOf(rect);
    for (int row = cells.top; row <= cells.bottom; ++row) {
        const std::uint64_t* line = _nearHiding.data() + static_cast<size_t>(row) * _wordsPerRow;
        for (int word = cells.left >> 6; word <= cells.right >> 6; ++word) {
            if ((line[word] & BitsOf(cells, word)) != 0) return true;
        }
    }
    return false;
}

// The bits of word `word` of a row that stand for the columns of `cells`.
std::uint64_t Damage::BitsOf(const Cells& cells, int word) {
    const int first = std::max(cells.left - 64 * word, 0), last = std::min(cells.right - 64 * word, 63);
    return (~std::uint64_t{0} << first) & (~std::uint64_t{0} >> (63 - last));
}

Damage::Cells Damage::CellsOf(const PixelRect& rect) const {
    if (rect.width <= 0 || rect.height <= 0) return {0, -1, 0, -1};
    const auto columnOf = [this](int x) { return std::clamp(x >> kCellShift, 0, _cellColumns - 1); };
    const auto rowOf = [this](int y) { return std::clamp(y >> kCellShift, 0, _cellRows - 1); };
    return {columnOf(rect.x), columnOf(rect.x + rect.width - 1), rowOf(rect.y), rowOf(rect.y + rect.height - 1)};
}

void Damage::AddUncovered(const PixelRect& bounds) {
    _pieces.assign(1, bounds);
    for (const PixelRect& hide : _hiding) {
        // Most covers lie away from a polygon, and cut none of its pieces, which lie within its bounds.
        if (!Overlap(hide, bounds)) continue;
        if (_pieces.empty()) return;
        if (_pieces.size() > kMostPieces) break;  // Drawing a little more is right too.
        _spare.clear();
        for (const PixelRect& piece : _pieces) {
            const PixelRect hidden = CommonPart(piece, hide);
            if (hidden.width <= 0) {
                _spare.push_back(piece);
                continue;
            }
            const int top = hidden.y, bottom = hidden.y + hidden.height;
            const int left = hidden.x, right = hidden.x + hidden.width;
            const int pieceRight = piece.x + piece.width, pieceBottom = piece.y + piece.height;
            if (top > piece.y) _spare.push_back({piece.x, piece.y, piece.width, top - piece.y});
            if (bottom < pieceBottom) _spare.push_back({piece.x, bottom, piece.width, pieceBottom - bottom});
            if (left > piece.x) _spare.push_back({piece.x, top, left - piece.x, bottom - top});
            if (right < pieceRight) _spare.push_back({right, top, pieceRight - right, bottom - top});
        }
        std::swap(_pieces, _spare);
    }
    for (const PixelRect& piece : _pieces) Add(piece);
}

void Damage::Add(const PixelRect& bounds) {
    const PixelRect area = CommonPart(bounds, {0, 0, _window.width, _window.height});
    if (area.width <= 0) return;
    if (Contains(_pending, area)) return;  // As the glyphs of a text that moved, old and new, often are.
    // What changes together most often comes together, as the glyphs of a text do: it is gathered before it is placed
    // among the areas, which costs more.
    if (_pending.width > 0 && WasteOf(_pending, area) <= kMergeSlack) {
        _pending = Union(_pending, area);
        return;
    }
    if (_pending.width > 0) Place(_pending);
    _pending = area;
}

void Damage::Place(PixelRect area) {
    if (_isWhole || std::ranges::any_of(_areas, [&area](const PixelRect& near) { return Contains(near, area); })) {
        return;
    }

    // A merged area may reach others that it can take in too.
    for (auto near = _areas.begin(); near != _areas.end();) {
        if (WasteOf(*near, area) > kMergeSlack) {
            ++near;
            continue;
        }
        area = Union(*near, area);
        _covered -= AreaOf(*near);
        *near = _areas.back();
        _areas.pop_back();
        near = _areas.begin();
    }
    if (_areas.size() < kMostAreas) {
        _areas.push_back(area);
        _covered += AreaOf(area);
        // Past this, drawing the window whole costs less, whatever else changed.
        _isWhole = _covered > _mostCovered;
        return;
    }

    // Too many: it joins the area with which it wastes least.
    const auto nearest =
        std::ranges::min_element(_areas, {}, [&area](const PixelRect& other) { return WasteOf(other, area); });
    area = Union(*nearest, area);
    _covered -= AreaOf(*nearest);
    *nearest = _areas.back();
    _areas.pop_back();
    Place(area);
}

}  // namespace orvenda
