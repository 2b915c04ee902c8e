#include "engine/draw_list.hpp"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

#include "engine/cover.hpp"
#include "engine/damage.hpp"
#include "engine/sprite.hpp"

namespace orvenda {
namespace {

/// The pictures begun so far, in any list.
std::atomic<std::uint64_t> pictures{0};

/// What `DrawList::Copies` tells of a polygon painted afresh.
constexpr std::int32_t kPaintedAfresh = -1;

/// A key for polygon `i` of picture `picture` that no other polygon has, in any picture, spread over all the bits as a
/// real key is: keys are looked up by their bits, where keys that differ only in a few would crowd together.
std::uint64_t UnkeyedKey(std::uint64_t picture, size_t i) {
    return (picture << 32 | i) * 0x9E3779B97F4A7C15ULL;  // Odd, so that no two numbers give one key.
}

/// Pixels added all round a polygon's bounds, for the rasteriser's rounding.
constexpr int kBoundsMargin = 1;

/// The pixels that a polygon within `pixels` may touch. Cut to the window first, so that every number fits.
platform::PixelRect BoundsOf(const Rect& pixels, Vec2 screen) {
    const int left = FloorWithin(pixels.min.x, screen.x) - kBoundsMargin;
    const int top = FloorWithin(pixels.min.y, screen.y) - kBoundsMargin;
    const int right = CeilWithin(pixels.max.x, screen.x) + kBoundsMargin;
    const int bottom = CeilWithin(pixels.max.y, screen.y) + kBoundsMargin;
    return {left, top, right - left, bottom - top};
}

bool IsSame(const Transform& a, const Transform& b) {
    return a.right == b.right && a.up == b.up && a.origin == b.origin;
}

/// Whether a polygon of one batch draws as the same of the other: from a page of the same revision (which a texture
/// made or given back changes too), blended alike.
bool DrawsAsBefore(const DrawList::Batch& batch, const DrawList::Batch& before) {
    return batch.revision == before.revision && batch.additive == before.additive;
}

/// Whether the copies from batches of one list to batches of another draw as before. Copies come in runs from one batch
/// to one batch, so each pair of batches is compared once while its run lasts.
class CopiedBatches {
public:
    CopiedBatches(std::span<const DrawList::Batch> batches, std::span<const DrawList::Batch> before)
        : _batches(batches), _before(before) {}

    bool DrawAsBefore(std::uint32_t batch, std::uint32_t batchBefore) {
        if (!_isKnown || batch != _batch || batchBefore != _batchBefore) {
            _isKnown = true, _batch = batch, _batchBefore = batchBefore;
            _isSame = DrawsAsBefore(_batches[batch], _before[batchBefore]);
        }
        return _isSame;
    }

private:
    std::span<const DrawList::Batch> _batches, _before;
    std::uint32_t _batch = 0, _batchBefore = 0;
    bool _isKnown = false, _isSame = false;
};

template <class T>
bool HaveSameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

}  // namespace

void DrawList::Begin(Vec2 screen, const Transform& canvasToScreen, float leastCover, const DrawList* copiesFrom) {
    _count = 0;
    _places.clear();
    _wide.clear();
    _isDescribed = false;
    _isKeyed = true;
    _mayBeAsBefore = 0;
    _screen = screen;
    _toScreen = canvasToScreen;
    _leastCover = leastCover;
    _picture = ++pictures;
    _copiesFrom = copiesFrom;
    _copiesFromPicture = copiesFrom ? copiesFrom->_picture : 0;
}

bool DrawList::IsMadeLike(const DrawList& other) const {
    return _screen == other._screen && IsSame(_toScreen, other._toScreen) && _leastCover == other._leastCover;
}

DrawList::Batch& DrawList::NewBatch(const Page* page, bool additive) {
    if (_batches.size() == _count) _batches.emplace_back();
    Batch& batch = _batches[_count++];
    batch.page = page;
    batch.additive = additive;
    batch.vertices.clear();
    batch.indices.clear();
    return batch;
}

void DrawList::End() {
    for (Batch& batch : Batches()) {
        batch.revision = batch.page->Revision();
        batch.texture = batch.page->GetTexture();
        batch.hasTexture = batch.texture != nullptr;
        batch.page = nullptr;
    }
    // Only the list of this frame is drawn; the batches past the end may hold textures that have gone.
    for (Batch& batch : std::span{_batches}.subspan(_count)) batch.texture = nullptr;
}

bool DrawList::LooksLike(const DrawList& other) const {
    if (IsCopiedFrom(other) && IsCopied(other)) return true;
    const auto isSame = [](const Batch& a, const Batch& b) {
        return a.revision == b.revision && a.additive == b.additive && HaveSameBytes(a.vertices, b.vertices) &&
               HaveSameBytes(a.indices, b.indices);
    };
    return std::ranges::equal(Batches(), other.Batches(), isSame);
}

bool DrawList::IsCopied(const DrawList& other) const {
    if (_places.size() != other._places.size()) return false;
    CopiedBatches copied{Batches(), other.Batches()};
    for (size_t i = 0; i < _places.size(); ++i) {
        const Place& place = _places[i];
        if (place.copyOf != static_cast<std::int32_t>(i) || !copied.DrawAsBefore(place.batch, other._places[i].batch)) {
            return false;
        }
    }
    return true;
}

std::span<const Polygon> DrawList::Polygons(const DrawList* earlier) {
    Describe(earlier);
    return _polygons;
}

void DrawList::Describe(const DrawList* earlier) {
    if (std::exchange(_isDescribed, true)) return;
    // A copied polygon takes its description over from the list that it was copied from, where it is the same.
    const bool takesCopies =
        earlier && earlier != this && earlier->_isDescribed && IsMadeLike(*earlier) && IsCopiedFrom(*earlier);
    _polygons.resize(_places.size());
    _copies.resize(_places.size());
    CopiedBatches copied{Batches(), takesCopies ? earlier->Batches() : std::span<const Batch>{}};
    size_t copyCount = 0;
    const int wideFrom = Damage::WideFrom({static_cast<int>(_screen.x), static_cast<int>(_screen.y)});
    for (size_t i = 0; i < _places.size(); ++i) {
        Polygon& polygon = _polygons[i];
        const Place& place = _places[i];
        if (takesCopies && place.copyOf >= 0 && static_cast<size_t>(place.copyOf) < earlier->_places.size() &&
            copied.DrawAsBefore(place.batch, earlier->_places[place.copyOf].batch)) {
            polygon = earlier->_polygons[place.copyOf];
            _copies[i] = place.copyOf;
            ++copyCount;
            continue;
        }
        const Batch& batch = _batches[place.batch];
        // Until it is keyed, if it is.
        polygon = {UnkeyedKey(_picture, i), BoundsOf(place.pixels, _screen), {}};
        _copies[i] = kPaintedAfresh;
        if (polygon.bounds.width >= wideFrom) _wide.push_back(static_cast<std::uint32_t>(i));

        if (place.opaque.Size().x <= 0 || place.opaque.Size().y <= 0 || batch.additive || !batch.hasTexture) continue;
        const std::span corners = std::span{batch.vertices}.subspan(place.firstCorner, place.cornerCount);
        if (!std::ranges::all_of(corners, [](const platform::Vertex& corner) { return corner.a == 255; })) continue;
        const Rect& opaque = place.opaque;
        polygon.cover =
            CoverOf({_toScreen({opaque.min.x, opaque.max.y}), _toScreen({opaque.max.x, opaque.min.y})}, _screen);
    }
    // Those painted afresh are keyed, to be found where they are as before, unless most of the picture was painted
    // afresh in turns that did not begin as before, which moved or came: those are seldom found.
    _isKeyed = !takesCopies || 2 * (copyCount + _mayBeAsBefore) >= _places.size();
    if (!_isKeyed) return;
    for (size_t i = 0; i < _places.size(); ++i) {
        if (_copies[i] != kPaintedAfresh) continue;
        const Place& place = _places[i];
        const Batch& batch = _batches[place.batch];
        _polygons[i].key = KeyOf(batch.revision, batch.additive,
                                 std::span{batch.vertices}.subspan(place.firstCorner, place.cornerCount));
    }
}

}  // namespace orvenda
