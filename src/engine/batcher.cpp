#include "engine/batcher.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/camera.hpp"

namespace orvenda {
namespace {

/// A cell that holds this stands for the very last batch.
constexpr size_t kLastBatch = 255;

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5F);  // NOLINT(bugprone-incorrect-roundings)
}

int CellAt(float share, int count) {
    return std::min(static_cast<int>(Clamp01(share) * static_cast<float>(count)), count - 1);
}

/// Pixels added all round a polygon's bounds, for the rasteriser's rounding.
constexpr int kBoundsMargin = 1;

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9E3779B97F4A7C15ULL;
    return hash ^ (hash >> 29);
}

std::uint64_t Word(float low, float high) {
    std::uint32_t a = 0, b = 0;
    std::memcpy(&a, &low, sizeof a);
    std::memcpy(&b, &high, sizeof b);
    return a | (std::uint64_t{b} << 32);
}

/// Stands for all that a polygon draws.
std::uint64_t KeyOf(std::uint64_t revision, bool additive, std::span<const platform::Vertex> vertices) {
    std::uint64_t hash = Mix(revision, additive ? 1 : 2);
    for (const platform::Vertex& vertex : vertices) {
        std::uint32_t colour = 0;
        std::memcpy(&colour, &vertex.r, sizeof colour);
        hash = Mix(Mix(Mix(hash, Word(vertex.x, vertex.y)), Word(vertex.u, vertex.v)), colour);
    }
    return hash;
}

/// The pixels that a polygon within `pixels` may touch. Cut to the window first, so that every number fits.
platform::PixelRect BoundsOf(const Rect& pixels, Vec2 screen) {
    const auto inside = [](float value, float size) { return std::clamp(value, 0.F, size); };
    const int left = static_cast<int>(std::floor(inside(pixels.min.x, screen.x))) - kBoundsMargin;
    const int top = static_cast<int>(std::floor(inside(pixels.min.y, screen.y))) - kBoundsMargin;
    const int right = static_cast<int>(std::ceil(inside(pixels.max.x, screen.x))) + kBoundsMargin;
    const int bottom = static_cast<int>(std::ceil(inside(pixels.max.y, screen.y))) + kBoundsMargin;
    return {left, top, right - left, bottom - top};
}

/// The whole pixels inside `pixels`: their centres lie half a pixel within, where the rasteriser is sure to give them
/// to the polygon.
platform::PixelRect InsideOf(const Rect& pixels, Vec2 screen) {
    const auto inside = [](float value, float size) { return std::clamp(value, 0.F, size); };
    const int left = static_cast<int>(std::ceil(inside(pixels.min.x, screen.x)));
    const int top = static_cast<int>(std::ceil(inside(pixels.min.y, screen.y)));
    const int right = static_cast<int>(std::floor(inside(pixels.max.x, screen.x)));
    const int bottom = static_cast<int>(std::floor(inside(pixels.max.y, screen.y)));
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

bool Contains(const platform::PixelRect& outer, const platform::PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool Overlap(const platform::PixelRect& a, const platform::PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

template <class T>
bool HaveSameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

}  // namespace

Batcher::Batcher() {
    _white.Upload({.width = 1, .height = 1, .pixels = {255, 255, 255, 255}});
}

void Batcher::Begin() {
    std::swap(_picture, _last);
    for (Batch& batch : std::span{_last.all}.first(_last.count)) batch.texture = nullptr;
    _picture.count = 0;
    _picture.shapes.clear();
    _picture.corners.clear();
    _picture.hiders.clear();
    _picture.isKeyed = false;
    _topBatch = {};
    _toScreen = Camera::CanvasToScreen();
    _screen = Camera::ScreenSize();
    _picture.screen = _screen;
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

    const Cells cells{CellAt(pixels.min.x / _screen.x, kColumns), CellAt(pixels.max.x / _screen.x, kColumns),
                      CellAt(pixels.min.y / _screen.y, kRows), CellAt(pixels.max.y / _screen.y, kRows)};
    Batch& batch = BatchFor(page ? page : &_white, additive, cells);
    const int first = static_cast<int>(batch.vertices.size());
    for (const auto& [position, uv, color] : corners) {
        const Vec2 at = _toScreen(position);
        batch.vertices.push_back(
            {at.x, at.y, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a), Clamp01(uv.x),
             Clamp01(uv.y)});  // The window refuses a whole draw call for one coordinate that rounding pushed out.
    }
    const auto firstIndex = static_cast<std::uint32_t>(batch.indices.size());
    for (int i = 2; i < static_cast<int>(corners.size()); ++i) {
        for (const int corner : {0, i - 1, i}) batch.indices.push_back(first + corner);
    }

    const platform::PixelRect bounds = BoundsOf(pixels, _screen);
    batch.pieces.push_back({firstIndex, static_cast<std::uint32_t>(batch.indices.size()) - firstIndex, bounds});
    _picture.shapes.push_back({0, bounds, {}});
    _picture.corners.push_back({static_cast<std::uint32_t>(&batch - _picture.all.data()),
                                static_cast<std::uint32_t>(batch.pieces.size() - 1), static_cast<std::uint32_t>(first),
                                static_cast<std::uint32_t>(corners.size()), opaque});
}

void Batcher::End() {
    for (Batch& batch : std::span{_picture.all}.first(_picture.count)) {
        batch.revision = batch.page->Revision();
        batch.texture = batch.page->GetTexture();
        batch.hasTexture = batch.texture != nullptr;
        batch.page = nullptr;
    }
}

bool Batcher::IsUnchanged() const {
    const auto isSame = [](const Batch& a, const Batch& b) {
        return a.revision == b.revision && a.additive == b.additive && HaveSameBytes(a.vertices, b.vertices) &&
               HaveSameBytes(a.indices, b.indices);
    };
    return std::ranges::equal(std::span{_picture.all}.first(_picture.count), std::span{_last.all}.first(_last.count),
                              isSame);
}

void Batcher::Draw(platform::Window& window) const {
    window.Clear();
    for (const Batch& batch : std::span{_picture.all}.first(_picture.count)) {
        const auto blend = batch.additive ? platform::Blend::Additive : platform::Blend::Normal;
        if (batch.texture) window.Draw(*batch.texture, blend, batch.vertices, batch.indices);
    }
}

void Batcher::DrawWithin(platform::Window& window, const platform::PixelRect& area) {
    // Nothing under the last polygon that hides the whole area need be drawn, nor the area cleared. Of two that hide
    // it, the later to come is drawn later, as they overlap.
    const auto hider = std::ranges::find_if(_picture.hiders.rbegin(), _picture.hiders.rend(),
                                            [&area](const Hider& each) { return Contains(each.opaque, area); });
    const bool isHidden = hider != _picture.hiders.rend();
    const size_t firstBatch = isHidden ? hider->batch : 0, firstPiece = isHidden ? hider->piece : 0;
    if (isHidden) {
        window.ClipTo(area);
    } else {
        window.ClearArea(area);
    }
    const std::span batches = std::span{_picture.all}.first(_picture.count);
    for (size_t b = firstBatch; b < batches.size(); ++b) {
        const Batch& batch = batches[b];
        if (!batch.texture) continue;
        _indicesWithin.clear();
        for (size_t p = b == firstBatch ? firstPiece : 0; p < batch.pieces.size(); ++p) {
            const Piece& piece = batch.pieces[p];
            if (!Overlap(piece.bounds, area)) continue;
            const auto from = batch.indices.begin() + piece.firstIndex;
            _indicesWithin.insert(_indicesWithin.end(), from, from + piece.indexCount);
        }
        const auto blend = batch.additive ? platform::Blend::Additive : platform::Blend::Normal;
        window.Draw(*batch.texture, blend, batch.vertices, _indicesWithin);
    }
}

std::span<const Damage::Shape> Batcher::KeyShapes(Batches& batches) const {
    if (std::exchange(batches.isKeyed, true)) return batches.shapes;
    batches.hiders.clear();
    for (size_t i = 0; i < batches.shapes.size(); ++i) {
        const auto& [index, piece, first, count, opaque] = batches.corners[i];
        const Batch& batch = batches.all[index];
        const std::span vertices = std::span{batch.vertices}.subspan(first, count);
        batches.shapes[i].key = KeyOf(batch.revision, batch.additive, vertices);

        // What the polygon hides: at full alpha, covering rather than adding light, and drawn at all.
        if (opaque.Size().x <= 0 || opaque.Size().y <= 0 || batch.additive || !batch.hasTexture ||
            !std::ranges::all_of(vertices, [](const platform::Vertex& vertex) { return vertex.a == 255; })) {
            continue;
        }
        const platform::PixelRect hidden =
            InsideOf({_toScreen({opaque.min.x, opaque.max.y}), _toScreen({opaque.max.x, opaque.min.y})}, _screen);
        if (hidden.width <= 0) continue;
        batches.shapes[i].opaque = hidden;
        batches.hiders.push_back({index, piece, hidden});
    }
    return batches.shapes;
}

Batcher::Batch& Batcher::BatchFor(const Page* page, bool additive, const Cells& cells) {
    std::uint8_t covered = 0;
    for (int row = cells.top; row <= cells.bottom && covered + size_t{1} < _picture.count; ++row) {
        const auto& line = _topBatch[row];
        for (int column = cells.left; column <= cells.right; ++column) covered = std::max(covered, line[column]);
    }

    size_t index = covered == kLastBatch ? _picture.count - 1 : covered;
    while (index < _picture.count && (_picture.all[index].page != page || _picture.all[index].additive != additive)) {
        ++index;
    }
    if (index == _picture.count) {
        if (_picture.all.size() == _picture.count++) _picture.all.emplace_back();
        Batch& batch = _picture.all[index];
        batch.page = page;
        batch.additive = additive;
        batch.vertices.clear();
        batch.indices.clear();
        batch.pieces.clear();
    }

    const auto mark = static_cast<std::uint8_t>(std::min(index, kLastBatch));
    for (int row = cells.top; row <= cells.bottom; ++row) {
        std::fill(_topBatch[row].begin() + cells.left, _topBatch[row].begin() + cells.right + 1, mark);
    }
    return _picture.all[index];
}

}  // namespace orvenda
