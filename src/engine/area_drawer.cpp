#include "engine/area_drawer.hpp"

#include <algorithm>

namespace orvenda {
namespace {

bool Contains(const platform::PixelRect& outer, const platform::PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

platform::Blend BlendOf(const DrawList::Batch& batch) {
    return batch.additive ? platform::Blend::Additive : platform::Blend::Normal;
}

}  // namespace

void AreaDrawer::DrawWhole(platform::Window& window, const DrawList& list) {
    window.Clear();
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.texture) window.Draw(*batch.texture, BlendOf(batch), batch.vertices, batch.indices);
    }
}

void AreaDrawer::DrawWithin(platform::Window& window, DrawList& list, std::span<const platform::PixelRect> areas) {
    // A polygon's triangles lie in its batch in the order in which the polygons came.
    const std::span places = list.Places();
    const std::span polygons = list.Polygons();
    _batchStarts.assign(list.Batches().size() + 1, 0);
    for (const DrawList::Place& place : places) ++_batchStarts[place.batch + 1];
    for (size_t b = 1; b < _batchStarts.size(); ++b) _batchStarts[b] += _batchStarts[b - 1];
    _byBatch.resize(places.size());
    for (size_t i = 0; i < places.size(); ++i) {
        const DrawList::Place& place = places[i];
        const platform::PixelRect& bounds = polygons[i].bounds;
        _byBatch[_batchStarts[place.batch]++] = {
            bounds.y, bounds.y + bounds.height, bounds.x, bounds.x + bounds.width, place.firstIndex, place.indexCount};
    }
    std::ranges::rotate(_batchStarts, _batchStarts.end() - 1);
    _batchStarts.front() = 0;

    for (const platform::PixelRect& area : areas) DrawArea(window, list, area);
}

void AreaDrawer::DrawArea(platform::Window& window, DrawList& list, const platform::PixelRect& area) {
    // Nothing drawn before the last polygon whose cover holds the whole area need be drawn, nor the area cleared. Of
    // two such, the later to come is drawn later, as they overlap.
    const std::span polygons = list.Polygons();
    const std::span covering = list.Covering();
    const auto cover = std::ranges::find_if(covering.rbegin(), covering.rend(), [&](std::uint32_t polygon) {
        return Contains(polygons[polygon].cover, area);
    });
    const bool isCovered = cover != covering.rend();
    const DrawList::Place* hiding = isCovered ? &list.Places()[*cover] : nullptr;
    if (isCovered) {
        window.ClipTo(area);
    } else {
        window.ClearArea(area);
    }

    const int top = area.y, bottom = area.y + area.height, left = area.x, right = area.x + area.width;
    const std::span batches = list.Batches();
    for (size_t b = isCovered ? hiding->batch : 0; b < batches.size(); ++b) {
        const DrawList::Batch& batch = batches[b];
        if (!batch.texture) continue;
        _indices.clear();
        const std::uint32_t firstIndex = isCovered && b == hiding->batch ? hiding->firstIndex : 0;
        for (const Triangles& triangles :
             std::span{_byBatch}.subspan(_batchStarts[b], _batchStarts[b + 1] - _batchStarts[b])) {
            // Most areas are wide and low: most polygons lie above or below them.
            if (triangles.top >= bottom || top >= triangles.bottom || triangles.left >= right ||
                left >= triangles.right || triangles.firstIndex < firstIndex) {
                continue;
            }
            const auto from = batch.indices.begin() + triangles.firstIndex;
            _indices.insert(_indices.end(), from, from + triangles.indexCount);
        }
        if (!_indices.empty()) window.Draw(*batch.texture, BlendOf(batch), batch.vertices, _indices);
    }
}

}  // namespace orvenda
