#include "engine/painter.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/batcher.hpp"
#include "engine/camera.hpp"

namespace orvenda {

namespace {

/// A rectangle with no area.
constexpr Rect kNothing{};

bool IsEmpty(const Rect& rect) {
    return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y);
}

/// Whether `along` is nearly upright or level, so that a cut along it or a space turned by it keeps rectangles upright
/// to well within a pixel.
bool IsUpright(Vec2 along) {
    constexpr float kSlant = 1e-5F;
    return along != Vec2{} &&
           (std::abs(along.x) <= kSlant * std::abs(along.y) || std::abs(along.y) <= kSlant * std::abs(along.x));
}

/// What `space`, upright or level, takes wholly inside its picture of `rect`. Its bounds would also take in what the
/// slant that `IsUpright` lets by leaves out, which a long enough rectangle makes more than a pixel.
Rect Inside(const Transform& space, const Rect& rect) {
    const Vec2 half = rect.Size() / 2;
    const Vec2 across = space.right * half.x, along = space.up * half.y;
    // Each side goes in by as much as the other axis leans towards it.
    const Vec2 reach = std::abs(space.right.x) >= std::abs(space.right.y)
                           ? Vec2{std::abs(across.x) - std::abs(along.x), std::abs(along.y) - std::abs(across.y)}
                           : Vec2{std::abs(along.x) - std::abs(across.x), std::abs(across.y) - std::abs(along.y)};
    const Vec2 centre = space(rect.Centre());
    const Rect inside{centre - reach, centre + reach};
    return IsEmpty(inside) ? kNothing : inside;
}

}  // namespace

void Painter::Quad(const Page* page, const Rect& rect, const Rect& uv, Color color, const Rect& opaqueUv) {
    if (const PaintLog::Call* before = _replay.Quad(page, rect, uv, color, opaqueUv)) {
        const std::uint32_t first = _batcher.PlaceCount();
        for (std::uint32_t i = 0; i < before->count; ++i) _batcher.Repeat(page, _additive, before->first + i);
        return _replay.Made(first, _batcher.PlaceCount() - first);
    }
    const std::uint32_t first = _batcher.PlaceCount();
    const std::array<Corner, 4> corners{{{{rect.min.x, rect.max.y}, uv.min, color},
                                         {rect.min, {uv.min.x, uv.max.y}, color},
                                         {{rect.max.x, rect.min.y}, uv.max, color},
                                         {rect.max, {uv.max.x, uv.min.y}, color}}};
    // What is too small to cover much is not worth the work of knowing what it covers.
    Rect opaque = kNothing;
    const bool isLarge = std::abs(_toCanvas.Determinant() * rect.Size().x * rect.Size().y) >= _batcher.LeastCover();
    if (isLarge && (!page || !IsEmpty(opaqueUv))) {
        const Rect shown{{std::max(uv.min.x, opaqueUv.min.x), std::max(uv.min.y, opaqueUv.min.y)},
                         {std::min(uv.max.x, opaqueUv.max.x), std::min(uv.max.y, opaqueUv.max.y)}};
        if (!page) {
            opaque = rect;
        } else if (!IsEmpty(shown) && !IsEmpty(uv)) {
            const auto share = [&uv](Vec2 point) {
                return Vec2{(point.x - uv.min.x) / uv.Size().x, (point.y - uv.min.y) / uv.Size().y};
            };
            const Vec2 from = share(shown.min), to = share(shown.max);
            opaque = {{rect.min.x + from.x * rect.Size().x, rect.max.y - to.y * rect.Size().y},
                      {rect.min.x + to.x * rect.Size().x, rect.max.y - from.y * rect.Size().y}};
        }
    }
    Polygon(page, corners, opaque);
    const std::uint32_t made = _batcher.PlaceCount() - first;
    _replay.Made(first, made);
    if (_replay.IsTurnAsBefore()) _batcher.CountMayBeAsBefore(made);
}

void Painter::Polygon(const Page* page, std::span<const Corner> corners) {
    // Not counted as what may come out as before: polygons are painted by what moves, as particles.
    _replay.Other();
    Polygon(page, corners, kNothing);
}

void Painter::Polygon(const Page* page, std::span<const Corner> corners, Rect opaque) {
    _polygon.assign(corners.begin(), corners.end());
    for (const HalfPlane& plane : _cuts) {
        Cut(plane);
        opaque = CutRect(opaque, plane);
    }
    for (Corner& corner : _polygon) {
        corner.position = _toCanvas(corner.position);
        corner.color.a *= _alpha;
    }
    opaque = IsEmpty(opaque) || !IsUpright(_toCanvas.right) || !IsUpright(_toCanvas.up) ? kNothing
                                                                                        : Inside(_toCanvas, opaque);
    for (const HalfPlane& plane : _masks) {
        Cut(plane);
        if (!IsEmpty(opaque)) opaque = CutRect(opaque, plane);  // Most polygons, as glyphs, have no opaque part.
    }
    _batcher.Add(page, _additive, _polygon, opaque);
}

Rect Painter::CutRect(const Rect& rect, const HalfPlane& plane) {
    if (IsEmpty(rect) || !IsUpright(plane.normal) || plane.normal == Vec2{}) return kNothing;
    Rect cut = rect;
    // Inside is where Dot(normal, point) >= offset.
    if (std::abs(plane.normal.x) > std::abs(plane.normal.y)) {
        const float edge = plane.offset / plane.normal.x;
        if (plane.normal.x > 0) {
            cut.min.x = std::max(cut.min.x, edge);
        } else {
            cut.max.x = std::min(cut.max.x, edge);
        }
    } else {
        const float edge = plane.offset / plane.normal.y;
        if (plane.normal.y > 0) {
            cut.min.y = std::max(cut.min.y, edge);
        } else {
            cut.max.y = std::min(cut.max.y, edge);
        }
    }
    return IsEmpty(cut) ? kNothing : cut;
}

void Painter::CutTo(std::span<const HalfPlane> planes) {
    _cuts.assign(planes.begin(), planes.end());
    _replay.Cut(planes);
}

void Painter::SetAdditive(bool additive) {
    // Most graphics say what was so already, which changes nothing that they paint.
    if (additive == _additive) return;
    _additive = additive;
    _replay.Additive(additive);
}

bool Painter::CanShow(const Rect& rect) const {
    const Rect box = _toCanvas.Bounds(rect);
    const Vec2 half = Camera::CanvasSize() / 2;
    return box.Overlaps({-half, half}) && std::ranges::all_of(_masks, [&box](const HalfPlane& plane) {
               return plane.Distance(box.At({plane.normal.x > 0 ? 1 : 0, plane.normal.y > 0 ? 1 : 0})) > 0;
           });
}

void Painter::Begin(const void* graphic, const Transform& toCanvas, float alpha, std::span<const HalfPlane> masks) {
    _batcher.EndRun();
    _toCanvas = toCanvas;
    _alpha = alpha;
    _masks = masks;
    _additive = false;
    _cuts.clear();
    _replay.Step(graphic, toCanvas, alpha, masks);
}

void Painter::Cut(const HalfPlane& plane) {
    const auto isInside = [&plane](const Corner& corner) { return plane.Distance(corner.position) >= 0; };
    if (std::ranges::all_of(_polygon, isInside)) return;
    _spare.clear();
    const Corner* from = &_polygon.back();
    for (const Corner& to : _polygon) {
        if (isInside(*from) != isInside(to)) {
            const float before = plane.Distance(from->position);
            const float t = before / (before - plane.Distance(to.position));
            _spare.push_back(
                {Lerp(from->position, to.position, t), Lerp(from->uv, to.uv, t), Lerp(from->color, to.color, t)});
        }
        if (isInside(to)) _spare.push_back(to);
        from = &to;
    }
    std::swap(_polygon, _spare);
}

}  // namespace orvenda
