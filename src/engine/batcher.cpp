#include "engine/batcher.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "engine/camera.hpp"
#include "engine/cover.hpp"

namespace orvenda {
namespace {

/// A cell that holds this stands for the very last batch.
constexpr size_t kLastBatch = 255;

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5F);  // NOLINT(bugprone-incorrect-roundings)
}

/// Sets `count` bytes from `at` to `value`. Most runs are a few bytes long, which a call to fill them costs more than.
void Fill(std::uint8_t* at, int count, std::uint8_t value) {
    const std::uint64_t eight = 0x0101010101010101ULL * value;
    for (; count >= 8; count -= 8, at += 8) std::memcpy(at, &eight, 8);
    if (count >= 4) {
        std::memcpy(at, &eight, 4);
        count -= 4, at += 4;
    }
    if (count >= 2) {
        std::memcpy(at, &eight, 2);
        count -= 2, at += 2;
    }
    if (count == 1) *at = value;
}

/// The latest call that the cells can be asked about a word at a time, with `LiftAbove`.
constexpr size_t kMostQuicklyChecked = 127;

/// A word whose byte at each cell holds more than `most`, at most `kMostQuicklyChecked`, has a top bit set after this.
/// Below 128, adding 127 less `most` to a cell sets its top bit exactly when it holds more, and carries into no other;
/// a cell of 128 or more has its top bit set already, so whatever it carries, the answer is yes.
constexpr std::uint64_t kTops = 0x8080808080808080ULL;
constexpr std::uint64_t LiftAbove(std::uint8_t most) {
    return 0x0101010101010101ULL * (kMostQuicklyChecked - most);
}

/// The word of eight cells from `at`, the first of them in the low byte.
static_assert(std::endian::native == std::endian::little);
std::uint64_t WordAt(const std::uint8_t* at) {
    std::uint64_t cells = 0;
    std::memcpy(&cells, at, sizeof cells);
    return cells;
}

/// The triangles of a convex polygon of `count` corners from `base` on: a fan from its first corner. Written in place,
/// number by number: a run of numbers gathered first and then copied would be read back before it was written.
void AddFan(std::vector<int>& indices, int base, int count) {
    const size_t at = indices.size();
    if (count == 4) {
        indices.resize(at + 6);
        int* quad = indices.data() + at;
        quad[0] = base, quad[1] = base + 1, quad[2] = base + 2, quad[3] = base, quad[4] = base + 2, quad[5] = base + 3;
        return;
    }
    if (count < 3) return;
    indices.resize(at + 3 * static_cast<size_t>(count - 2));
    int* triangle = indices.data() + at;
    for (int i = 2; i < count; ++i, triangle += 3)
        triangle[0] = base, triangle[1] = base + i - 1, triangle[2] = base + i;
}

/// Where a chain of batches of one page and blending ends.
constexpr std::uint32_t kNoBatch = ~std::uint32_t{0};

/// Where a page and blending are first looked for in a table of slots, one less than a power of two, `mask`.
size_t SlotOf(std::uintptr_t key, size_t mask) {
    return static_cast<size_t>((key >> 4) ^ (key >> 10)) & mask;
}

/// A run ends before a polygon that would make its bounds cover more than twice its polygons' boxes and this many
/// pixels besides: the cells of what lies between would keep calls that it does not overlap from coming under it.
constexpr float kRunSlack = 64 * 64;

/// The table of chains starts with room for this many, and doubles when half full.
constexpr size_t kFirstLikes = 64;

/// A page and blending as one word, which a page's alignment leaves the lowest bit of free.
std::uintptr_t PageKeyOf(const Page* page, bool additive) {
    static_assert(alignof(Page) > 1);
    return reinterpret_cast<std::uintptr_t>(page) | std::uintptr_t{additive};
}

/// The cell of `count` in a row or column at `at`, `scale` cells to a pixel; the first for what is not a number.
int CellAt(float at, float scale, int count) {
    const float cell = at * scale;
    return cell > 0 ? (cell < static_cast<float>(count - 1) ? static_cast<int>(cell) : count - 1) : 0;
}

}  // namespace

Batcher::Batcher() {
    _white.UploadKept({.width = 1, .height = 1, .pixels = {255, 255, 255, 255}});
}

bool Batcher::Begin(DrawList& list, const DrawList& last) {
    _list = &list;
    _last = &last;
    _run = {};
    _topBatch = {};
    _rowTop = {};
    _batchKeys.clear();
    _nextLike.clear();
    _likes.assign(std::max(_likes.size(), kFirstLikes), Like{});
    _likeCount = 0;
    _lastKey = 0;
    _toScreen = Camera::CanvasToScreen();
    _screen = Camera::ScreenSize();
    _cellScale = {kColumns / _screen.x, kRows / _screen.y};
    const float pixelsPerUnit = Camera::PixelsPerUnit();
    _leastCover = static_cast<float>(kLeastCover) / (pixelsPerUnit * pixelsPerUnit);
    list.Begin(_screen, _toScreen, _leastCover, &last);
    return last.IsMadeLike(list);
}

void Batcher::End() {
    EndRun();
    _list->End();
}

void Batcher::Add(const Page* page, bool additive, std::span<const Corner> corners, const Rect& opaque) {
    EndRun();
    if (corners.size() < 3) return;
    Rect box{corners[0].position, corners[0].position};
    for (const Corner& corner : corners) {
        box.min = {std::min(box.min.x, corner.position.x), std::min(box.min.y, corner.position.y)};
        box.max = {std::max(box.max.x, corner.position.x), std::max(box.max.y, corner.position.y)};
    }
    const Rect pixels{_toScreen({box.min.x, box.max.y}), _toScreen({box.max.x, box.min.y})};
    if (!pixels.Overlaps({{}, _screen})) return;

    DrawList::Batch& batch = BatchFor(page ? page : &_white, additive, pixels);
    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
    // The corners of a polygon most often share a colour.
    Color color = corners[0].color;
    std::array<std::uint8_t, 4> bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (const Corner& corner : corners) {
        if (!(corner.color == color)) {
            color = corner.color;
            bytes = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
        }
        const Vec2 at = _toScreen(corner.position);
        // The window refuses a whole draw call for one coordinate that rounding pushed out.
        batch.vertices.emplace_back(at.x, at.y, bytes[0], bytes[1], bytes[2], bytes[3], Clamp01(corner.uv.x),
                                    Clamp01(corner.uv.y));
    }
    const auto firstIndex = static_cast<std::uint32_t>(batch.indices.size());
    AddFan(batch.indices, static_cast<int>(first), static_cast<int>(corners.size()));
    _list->Places().emplace_back(static_cast<std::uint32_t>(&batch - _list->Batches().data()), firstIndex,
                                 static_cast<std::uint32_t>(batch.indices.size()) - firstIndex, first,
                                 static_cast<std::uint32_t>(corners.size()), pixels, opaque);
}

void Batcher::Repeat(const Page* page, bool additive, std::uint32_t place) {
    const std::span<const DrawList::Place> before = _last->Places();
    const Rect& pixels = before[place].pixels;
    const float area = pixels.Size().x * pixels.Size().y;
    if (_run.count > 0) {
        // The next polygon of the same call comes after the last in it, with the same page and blending.
        const DrawList::Place& last = before[_run.first + _run.count - 1];
        const Rect joined{{std::min(_run.pixels.min.x, pixels.min.x), std::min(_run.pixels.min.y, pixels.min.y)},
                          {std::max(_run.pixels.max.x, pixels.max.x), std::max(_run.pixels.max.y, pixels.max.y)}};
        if (place == _run.first + _run.count && before[place].batch == last.batch &&
            joined.Size().x * joined.Size().y <= 2 * (_run.area + area) + kRunSlack) {
            ++_run.count;
            _run.pixels = joined;
            _run.area += area;
            return;
        }
        AddRun();
    }
    _run = {page ? page : &_white, additive, place, 1, pixels, area};
}

void Batcher::AddRun() {
    const std::span<const DrawList::Place> before =
        std::span{_last->Places()}.subspan(_run.first, std::exchange(_run.count, 0));
    DrawList::Batch& batch = BatchFor(_run.page, _run.additive, _run.pixels);
    const auto batchIndex = static_cast<std::uint32_t>(&batch - _list->Batches().data());
    // Copied from one call, the polygons' corners lie there one after another.
    const std::span<const platform::Vertex> source = _last->Batches()[before.front().batch].vertices;
    const std::uint32_t from = before.front().firstCorner;
    const std::uint32_t to = before.back().firstCorner + before.back().cornerCount;
    auto corner = static_cast<std::uint32_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), source.begin() + from, source.begin() + to);
    for (size_t i = 0; i < before.size(); ++i) {
        const DrawList::Place& copied = before[i];
        const auto firstIndex = static_cast<std::uint32_t>(batch.indices.size());
        AddFan(batch.indices, static_cast<int>(corner), static_cast<int>(copied.cornerCount));
        _list->Places().emplace_back(
            batchIndex, firstIndex, static_cast<std::uint32_t>(batch.indices.size()) - firstIndex, corner,
            copied.cornerCount, copied.pixels, copied.opaque, static_cast<std::int32_t>(_run.first + i));
        corner += copied.cornerCount;
    }
}

DrawList::Batch& Batcher::BatchFor(const Page* page, bool additive, const Rect& pixels) {
    const Cells cells{CellAt(pixels.min.x, _cellScale.x, kColumns), CellAt(pixels.max.x, _cellScale.x, kColumns),
                      CellAt(pixels.min.y, _cellScale.y, kRows), CellAt(pixels.max.y, _cellScale.y, kRows)};
    const std::span batches = _list->Batches();
    const std::uintptr_t key = PageKeyOf(page, additive);
    const auto isFor = [this, key](size_t index) { return _batchKeys[index] == key; };
    // The earliest call with the page and blending that lies under nothing the polygon covers: the first such call
    // that no cell holds a later one than, found along the chain of calls with the page and blending and asked of the
    // cells eight at a time. With none, a new call comes last.
    const int width = cells.right + 1 - cells.left, wholeWords = width / 8;
    // The cells of the last word that the polygon reaches, if it reaches only some.
    const std::uint64_t partWord = width % 8 == 0 ? 0 : (std::uint64_t{1} << (8 * (width % 8))) - 1;
    const auto isUnder = [&](size_t index) {
        const std::uint64_t lift = LiftAbove(static_cast<std::uint8_t>(index));
        for (int row = cells.top; row <= cells.bottom; ++row) {
            if (_rowTop[row] <= index) continue;
            const std::uint8_t* at = _topBatch[row].data() + cells.left;
            for (int word = 0; word < wholeWords; ++word, at += 8) {
                const std::uint64_t cells8 = WordAt(at);
                if ((((cells8 + lift) | cells8) & kTops) != 0) return true;
            }
            const std::uint64_t cells8 = WordAt(at) & partWord;
            if ((((cells8 + lift) | cells8) & kTops) != 0) return true;
        }
        return false;
    };
    // No cell holds a later call than the last.
    const size_t count = batches.size(), last = count - 1;
    // Most polygons have the page and blending of the one before.
    if (key != _lastKey) _lastKey = key, _lastLike = &LikeOf(key);
    size_t index = _lastLike->key == key ? _lastLike->first : count;
    while (index < last && index <= kMostQuicklyChecked && isUnder(index))
        index = std::min<size_t>(_nextLike[index], count);
    if (index > kMostQuicklyChecked && index < batches.size()) {
        // So many calls come only from a picture of many pages: the latest that the polygon covers is found cell by
        // cell.
        std::uint8_t covered = 0;
        for (int row = cells.top; row <= cells.bottom && covered + size_t{1} < batches.size(); ++row) {
            const auto& line = _topBatch[row];
            for (int column = cells.left; column <= cells.right; ++column) covered = std::max(covered, line[column]);
        }
        index = std::max(index, covered == kLastBatch ? batches.size() - 1 : covered);
        while (index < batches.size() && !isFor(index)) ++index;
    }
    if (index == batches.size()) Chain(key);
    DrawList::Batch& batch = index == batches.size() ? _list->NewBatch(page, additive) : batches[index];

    const auto mark = static_cast<std::uint8_t>(std::min(index, kLastBatch));
    // No cell that it reaches holds a later call, so that the mark is the latest of each of them.
    for (int row = cells.top; row <= cells.bottom; ++row) {
        Fill(_topBatch[row].data() + cells.left, cells.right + 1 - cells.left, mark);
        _rowTop[row] = std::max(_rowTop[row], mark);
    }
    return batch;
}

Batcher::Like& Batcher::LikeOf(std::uintptr_t key) {
    const size_t mask = _likes.size() - 1;
    size_t slot = SlotOf(key, mask);
    while (_likes[slot].key != 0 && _likes[slot].key != key) slot = (slot + 1) & mask;
    return _likes[slot];
}

void Batcher::Chain(std::uintptr_t key) {
    const auto index = static_cast<std::uint32_t>(_batchKeys.size());
    _batchKeys.push_back(key);
    _nextLike.push_back(kNoBatch);
    Like* like = &LikeOf(key);
    if (like->key == key) {
        _nextLike[like->last] = index;
        like->last = index;
        return;
    }
    if (2 * ++_likeCount > _likes.size()) {
        // The chains are found again in a table twice the size, from the batches' own links.
        std::vector<Like> chains(2 * _likes.size());
        std::swap(chains, _likes);
        for (const Like& chain : chains) {
            if (chain.key != 0) LikeOf(chain.key) = chain;
        }
        _lastKey = 0;
        like = &LikeOf(key);
    }
    *like = {key, index, index};
}

}  // namespace orvenda
