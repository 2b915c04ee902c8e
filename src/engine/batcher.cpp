#include "engine/batcher.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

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

/// The word of eight cells from `at`, with only the first `count` of them: the low bytes, which come first.
static_assert(std::endian::native == std::endian::little);
std::uint64_t CellsAt(const std::uint8_t* at, int count) {
    std::uint64_t cells = 0;
    std::memcpy(&cells, at, sizeof cells);
    return count < 8 ? cells & ((std::uint64_t{1} << (8 * count)) - 1) : cells;
}

/// The triangles of a convex polygon of `count` corners from `base` on: a fan from its first corner.
void AddFan(std::vector<int>& indices, int base, int count) {
    if (count == 4) {
        const std::array quad{base, base + 1, base + 2, base, base + 2, base + 3};
        indices.insert(indices.end(), quad.begin(), quad.end());
        return;
    }
    for (int i = 2; i < count; ++i) {
        indices.push_back(base);
        indices.push_back(base + i - 1);
        indices.push_back(base + i);
    }
}

int CellAt(float share, int count) {
    return std::min(static_cast<int>(Clamp01(share) * static_cast<float>(count)), count - 1);
}

}  // namespace

Batcher::Batcher() {
    _white.UploadKept({.width = 1, .height = 1, .pixels = {255, 255, 255, 255}});
}

bool Batcher::Begin(DrawList& list, const DrawList& last) {
    _list = &list;
    _last = &last;
    _topBatch = {};
    _toScreen = Camera::CanvasToScreen();
    _screen = Camera::ScreenSize();
    const float pixelsPerUnit = Camera::PixelsPerUnit();
    _leastCover = static_cast<float>(kLeastCover) / (pixelsPerUnit * pixelsPerUnit);
    list.Begin(_screen, _toScreen, _leastCover, &last);
    return last.IsMadeLike(list);
}

void Batcher::End() {
    _list->End();
}

void Batcher::Add(const Page* page, bool additive, std::span<const Corner> corners, const Rect& opaque) {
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
        batch.vertices.push_back(
            {at.x, at.y, bytes[0], bytes[1], bytes[2], bytes[3], Clamp01(corner.uv.x), Clamp01(corner.uv.y)});
    }
    const auto firstIndex = static_cast<std::uint32_t>(batch.indices.size());
    AddFan(batch.indices, static_cast<int>(first), static_cast<int>(corners.size()));
    _list->Places().push_back({static_cast<std::uint32_t>(&batch - _list->Batches().data()), firstIndex,
                               static_cast<std::uint32_t>(batch.indices.size()) - firstIndex, first,
                               static_cast<std::uint32_t>(corners.size()), pixels, opaque});
}

void Batcher::Repeat(const Page* page, bool additive, std::uint32_t place) {
    const DrawList::Place& before = _last->Places()[place];
    DrawList::Batch& batch = BatchFor(page ? page : &_white, additive, before.pixels);
    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
    const platform::Vertex* corners = _last->Batches()[before.batch].vertices.data() + before.firstCorner;
    batch.vertices.insert(batch.vertices.end(), corners, corners + before.cornerCount);
    const auto firstIndex = static_cast<std::uint32_t>(batch.indices.size());
    AddFan(batch.indices, static_cast<int>(first), static_cast<int>(before.cornerCount));
    const auto indexCount = static_cast<std::uint32_t>(batch.indices.size()) - firstIndex;
    _list->Places().push_back({static_cast<std::uint32_t>(&batch - _list->Batches().data()), firstIndex, indexCount,
                               first, before.cornerCount, before.pixels, before.opaque,
                               static_cast<std::int32_t>(place)});
}

DrawList::Batch& Batcher::BatchFor(const Page* page, bool additive, const Rect& pixels) {
    const Cells cells{CellAt(pixels.min.x / _screen.x, kColumns), CellAt(pixels.max.x / _screen.x, kColumns),
                      CellAt(pixels.min.y / _screen.y, kRows), CellAt(pixels.max.y / _screen.y, kRows)};
    const std::span batches = _list->Batches();
    const auto isFor = [page, additive](const DrawList::Batch& batch) {
        return batch.page == page && batch.additive == additive;
    };
    // The earliest call with the page and blending that lies under nothing the polygon covers: the first such call
    // that no cell holds a later one than, looked for eight cells at a time. With none, a new call comes last.
    const int width = cells.right + 1 - cells.left;
    const auto isUnder = [&](size_t index) {
        const std::uint64_t lift = LiftAbove(static_cast<std::uint8_t>(index));
        for (int row = cells.top; row <= cells.bottom; ++row) {
            const std::uint8_t* at = _topBatch[row].data() + cells.left;
            for (int count = width; count > 0; count -= 8, at += 8) {
                const std::uint64_t word = CellsAt(at, count);
                if ((((word + lift) | word) & kTops) != 0) return true;
            }
        }
        return false;
    };
    // No cell holds a later call than the last.
    const size_t last = batches.size() - 1;
    size_t index = 0;
    while (index < batches.size() && index <= kMostQuicklyChecked &&
           (!isFor(batches[index]) || (index < last && isUnder(index)))) {
        ++index;
    }
    if (index > kMostQuicklyChecked && index < batches.size()) {
        // So many calls come only from a picture of many pages: the latest that the polygon covers is found cell by
        // cell.
        std::uint8_t covered = 0;
        for (int row = cells.top; row <= cells.bottom && covered + size_t{1} < batches.size(); ++row) {
            const auto& line = _topBatch[row];
            for (int column = cells.left; column <= cells.right; ++column) covered = std::max(covered, line[column]);
        }
        index = std::max(index, covered == kLastBatch ? batches.size() - 1 : covered);
        while (index < batches.size() && !isFor(batches[index])) ++index;
    }
    DrawList::Batch& batch = index == batches.size() ? _list->NewBatch(page, additive) : batches[index];

    const auto mark = static_cast<std::uint8_t>(std::min(index, kLastBatch));
    for (int row = cells.top; row <= cells.bottom; ++row)
        Fill(_topBatch[row].data() + cells.left, cells.right + 1 - cells.left, mark);
    return batch;
}

}  // namespace orvenda
