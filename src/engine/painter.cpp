#include "engine/painter.hpp"

#include <algorithm>
#include <array>

#include "engine/batcher.hpp"
#include "engine/camera.hpp"

namespace orvenda {

void Painter::Quad(const Page* page, const Rect& rect, const Rect& uv, Color color) {
    const std::array<Corner, 4> corners{{{{rect.min.x, rect.max.y}, uv.min, color},
                                         {rect.min, {uv.min.x, uv.max.y}, color},
                                         {{rect.max.x, rect.min.y}, uv.max, color},
                                         {rect.max, {uv.max.x, uv.min.y}, color}}};
    Polygon(page, corners);
}

void Painter::Polygon(const Page* page, std::span<const Corner> corners) {
    _polygon.assign(corners.begin(), corners.end());
    for (const HalfPlane& plane : _cuts) Cut(plane);
    for (Corner& corner : _polygon) {
        corner.position = _toCanvas(corner.position);
        corner.color.a *= _alpha;
    }
    for (const HalfPlane& plane : _masks) Cut(plane);
    _batcher.Add(page, _additive, _polygon);
}

void Painter::CutTo(std::span<const HalfPlane> planes) {
    _cuts.assign(planes.begin(), planes.end());
}

bool Painter::CanShow(const Rect& rect) const {
    const Rect box = _toCanvas.Bounds(rect);
    const Vec2 half = Camera::CanvasSize() / 2;
    return box.Overlaps({-half, half}) && std::ranges::all_of(_masks, [&box](const HalfPlane& plane) {
               return plane.Distance(box.At({plane.normal.x > 0 ? 1 : 0, plane.normal.y > 0 ? 1 : 0})) > 0;
           });
}

void Painter::Begin(const Transform& toCanvas, float alpha, std::span<const HalfPlane> masks) {
    _toCanvas = toCanvas;
    _alpha = alpha;
    _masks = masks;
    _additive = false;
    _cuts.clear();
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
