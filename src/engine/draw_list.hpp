#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/paint_log.hpp"
#include "engine/polygon.hpp"
#include "platform/window.hpp"

namespace orvenda {

class Page;

/// A picture as the window draws it: draw calls from back to front, each of triangles of one page and blending, and the
/// polygons that the triangles make. The renderer keeps the last picture's list beside the one being made, to compare
/// them, so a list never holds on to what may go before it: once it is ended, nothing of it reads a page.
class DrawList {
public:
    struct Batch {
        const Page* page = nullptr;  ///< Only until the list is ended.
        /// Of the page as the list was ended. The texture is drawn only from the list of this frame.
        std::uint64_t revision = 0;
        const platform::Texture* texture = nullptr;
        bool hasTexture = false;
        bool additive = false;
        std::vector<platform::Vertex> vertices;
        std::vector<int> indices;
    };

    /// Where a polygon lies: its triangles and corners within its batch, and its box and opaque part as it came.
    struct Place {
        std::uint32_t batch, firstIndex, indexCount, firstCorner, cornerCount;
        Rect pixels;  ///< Its box, in window pixels.
        Rect opaque;  ///< In canvas space, for the cover.
        /// The polygon of the picture before that this one was copied from, or -1.
        std::int32_t copyOf = -1;
    };

    /// Empties the list for a picture of a window of `screen` pixels; batches keep their memory. Its polygons may be
    /// copied from `copiesFrom`.
    void Begin(Vec2 screen, const Transform& canvasToScreen, float leastCover, const DrawList* copiesFrom);
    /// Whether `other` was begun for the same window and canvas.
    bool IsMadeLike(const DrawList& other) const;
    /// A batch that comes after all the others.
    Batch& NewBatch(const Page* page, bool additive);
    /// Takes what drawing and comparing need of each page.
    void End();

    std::span<Batch> Batches() { return std::span{_batches}.first(_count); }
    std::span<const Batch> Batches() const { return std::span{_batches}.first(_count); }
    std::vector<Place>& Places() { return _places; }
    PaintLog& Log() { return _log; }
    std::span<const Place> Places() const { return _places; }
    Vec2 Screen() const { return _screen; }

    /// Whether the two would draw the same pixels.
    bool LooksLike(const DrawList& other) const;
    /// The polygons from back to front, with their keys, bounds and covers: worked out once, only for a picture that
    /// has to be compared, which a still one never is. Those copied from `earlier`, the list that this one copies from,
    /// take their description over from there.
    std::span<const Polygon> Polygons(const DrawList* earlier = nullptr);
    /// Counts polygons of quads painted afresh in a turn that began as in the last picture, which may come out as they
    /// did.
    void CountMayBeAsBefore(std::uint32_t polygons) { _mayBeAsBefore += polygons; }
    /// Once the polygons are described, for a picture painted mostly afresh in turns that did not begin as before, as
    /// a list that is flung or a screen that comes: the polygon of the earlier list that each polygon is a copy of, or
    /// -1 for one painted afresh. Such a picture is compared by its copies, not by keys: what it paints afresh has
    /// moved or come, and is seldom found where it was, so that keying and matching it would cost more than the little
    /// that it could save from being drawn again. Its polygons painted afresh have keys that no polygon drawing
    /// otherwise has. Empty when the polygons are keyed.
    std::span<const std::int32_t> Copies() const { return _isKeyed ? std::span<const std::int32_t>{} : _copies; }
    /// Once the polygons are described, those painted afresh that are `Damage::WideFrom` the window, in order.
    std::span<const std::uint32_t> Wide() const { return _wide; }

private:
    void Describe(const DrawList* earlier);
    /// Whether this list's copies were taken from `other` as it is now, not begun again since.
    bool IsCopiedFrom(const DrawList& other) const {
        return &other == _copiesFrom && other._picture == _copiesFromPicture;
    }
    /// Whether every polygon was copied from the same place in `other`, from a page as it was there: the same polygons
    /// in the same order draw the same pixels, however their calls are gathered.
    bool IsCopied(const DrawList& other) const;

    std::vector<Batch> _batches;
    size_t _count = 0;
    std::vector<Place> _places;
    std::vector<Polygon> _polygons;
    std::vector<std::int32_t> _copies;
    std::vector<std::uint32_t> _wide;
    bool _isDescribed = false;
    bool _isKeyed = true;
    std::uint32_t _mayBeAsBefore = 0;
    Vec2 _screen;
    Transform _toScreen;
    float _leastCover = 0;
    /// The picture that the list was last begun for, counted over all lists.
    std::uint64_t _picture = 0;
    const DrawList* _copiesFrom = nullptr;
    std::uint64_t _copiesFromPicture = 0;
    PaintLog _log;
};

}  // namespace orvenda
