#include "engine/area_drawer.hpp"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/cover.hpp"

namespace orvenda {
namespace {

using platform::PixelRect;

/// Where drawing begins in an area that no cover holds.
constexpr std::uint32_t kFromTheStart = std::numeric_limits<std::uint32_t>::max();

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

void AreaDrawer::DrawWithin(platform::Window& window, DrawList& list, std::span<const PixelRect> areas) {
    for (size_t first = 0; first < areas.size(); first += kMostAreas) {
        DrawGroup(window, list, areas.subspan(first, std::min(kMostAreas, areas.size() - first)));
    }
}

AreaDrawer::Bands::Reach AreaDrawer::Bands::Reaching() const {
    return {beginByRow.data(),
            endFromRow.data(),
            beginByColumn.data(),
            endFromColumn.data(),
            static_cast<std::uint32_t>(beginByRow.size() << kBandShift) - 1,
            static_cast<std::uint32_t>(beginByColumn.size() << kBandShift) - 1};
}

std::uint64_t AreaDrawer::Bands::Reach::Outside(const PixelRect& rect) const {
    const auto bandOf = [](std::int64_t at, std::uint32_t last) {
        return static_cast<size_t>(std::clamp<std::int64_t>(at + kMargin, 0, last) >> kBandShift);
    };
    return beginByRow[bandOf(std::int64_t{rect.y} + rect.height - 1, lastRow)] & endFromRow[bandOf(rect.y, lastRow)] &
           beginByColumn[bandOf(std::int64_t{rect.x} + rect.width - 1, lastColumn)] &
           endFromColumn[bandOf(rect.x, lastColumn)];
}

void AreaDrawer::Bands::Mark(std::span<const PixelRect> areas, platform::PixelSize window) {
    const size_t rows = (static_cast<size_t>(std::max(0, window.height) + 2 * kMargin) >> kBandShift) + 1;
    const size_t columns = (static_cast<size_t>(std::max(0, window.width) + 2 * kMargin) >> kBandShift) + 1;
    beginByRow.assign(rows, 0);
    endFromRow.assign(rows, 0);
    beginByColumn.assign(columns, 0);
    endFromColumn.assign(columns, 0);
    const auto bandOf = [](std::int64_t at, size_t bands) {
        const auto last = static_cast<std::int64_t>(bands << kBandShift) - 1;
        return static_cast<size_t>(std::clamp<std::int64_t>(at + kMargin, 0, last) >> kBandShift);
    };
    for (size_t a = 0; a < areas.size(); ++a) {
        const PixelRect& area = areas[a];
        if (area.width <= 0 || area.height <= 0) continue;  // Reaches nothing.
        const std::uint64_t bit = std::uint64_t{1} << a;
        beginByRow[bandOf(area.y, rows)] |= bit;
        endFromRow[bandOf(std::int64_t{area.y} + area.height - 1, rows)] |= bit;
        beginByColumn[bandOf(area.x, columns)] |= bit;
        endFromColumn[bandOf(std::int64_t{area.x} + area.width - 1, columns)] |= bit;
    }
    for (size_t band = 1; band < rows; ++band) beginByRow[band] |= beginByRow[band - 1];
    for (size_t band = rows - 1; band-- > 0;) endFromRow[band] |= endFromRow[band + 1];
    for (size_t band = 1; band < columns; ++band) beginByColumn[band] |= beginByColumn[band - 1];
    for (size_t band = columns - 1; band-- > 0;) endFromColumn[band] |= endFromColumn[band + 1];
}

void AreaDrawer::DrawGroup(platform::Window& window, DrawList& list, std::span<const PixelRect> areas) {
    const std::span<const DrawList::Place> places = list.Places();
    const std::span polygons = list.Polygons();
    const std::span batches = list.Batches();
    const size_t batchCount = batches.size();
    _firstDrawn.assign(areas.size(), kFromTheStart);
    _hits.clear();
    // Room for what a frame most often needs, so that one that needs more than those before it seldom has to grow it.
    _hits.reserve(2 * places.size());  // Most reach one area or none.
    _reaching.reserve(2 * places.size());
    _listStarts.reserve(kMostAreas * batchCount + 1);

    // One pass tells each polygon which areas it may reach, by bands, and only those are tested; for a few areas,
    // testing each costs less.
    const bool areFew = areas.size() <= kFewAreas;
    if (!areFew) _bands.Mark(areas, window.Size());
    const Bands::Reach reached = _bands.Reaching();
    const size_t count = std::min(polygons.size(), places.size());
    const auto reach = [&](size_t i, size_t a) {
        const std::uint32_t batch = places[i].batch;
        if (batch < batchCount) {
            _hits.push_back({static_cast<std::uint32_t>(a * batchCount + batch), static_cast<std::uint32_t>(i)});
        }
    };
    for (size_t i = 0; i < count; ++i) {
        const Polygon& polygon = polygons[i];
        if (areFew) {
            for (size_t a = 0; a < areas.size(); ++a) {
                if (Overlap(polygon.bounds, areas[a])) reach(i, a);
            }
        } else {
            for (std::uint64_t mask = reached(polygon.bounds); mask != 0; mask &= mask - 1) {
                const auto a = static_cast<size_t>(std::countr_zero(mask));
                if (Overlap(polygon.bounds, areas[a])) reach(i, a);
            }
        }
        // Nothing drawn before the latest polygon whose cover holds the whole area need be drawn, nor the area
        // cleared. Of two such, the later to come is drawn later, as they overlap.
        if (polygon.cover.width <= 0) continue;
        for (std::uint64_t mask = areFew ? ~std::uint64_t{0} >> (kMostAreas - areas.size()) : reached(polygon.cover);
             mask != 0; mask &= mask - 1) {
            const auto a = static_cast<size_t>(std::countr_zero(mask));
            if (Contains(polygon.cover, areas[a])) _firstDrawn[a] = static_cast<std::uint32_t>(i);
        }
    }

    // The polygons that reach each area, by batch, each batch's in the order in which they came, which is the order in
    // which they are drawn.
    const size_t lists = areas.size() * batchCount;
    _listStarts.assign(lists + 1, 0);
    for (const Hit& hit : _hits) ++_listStarts[hit.list + 1];
    for (size_t list = 1; list <= lists; ++list) _listStarts[list] += _listStarts[list - 1];
    _reaching.resize(_hits.size());
    for (const Hit& hit : _hits) _reaching[_listStarts[hit.list]++] = hit.polygon;
    // Each list now begins where the one before it began.
    std::shift_right(_listStarts.begin(), _listStarts.end(), 1);
    _listStarts.front() = 0;

    for (size_t a = 0; a < areas.size(); ++a) {
        const PixelRect& area = areas[a];
        if (area.width <= 0 || area.height <= 0) continue;
        const bool isCovered = _firstDrawn[a] != kFromTheStart;
        size_t firstBatch = 0;
        if (isCovered) {
            window.ClipTo(area);
            firstBatch = places[_firstDrawn[a]].batch;
        } else {
            window.ClearArea(area);
        }
        for (size_t b = firstBatch; b < batchCount; ++b) {
            const DrawList::Batch& batch = batches[b];
            const size_t list = a * batchCount + b;
            const std::span<const std::uint32_t> reaching =
                std::span{_reaching}.subspan(_listStarts[list], _listStarts[list + 1] - _listStarts[list]);
            if (!batch.texture || reaching.empty()) continue;
            auto from = reaching.begin();
            if (isCovered && b == firstBatch) from = std::lower_bound(from, reaching.end(), _firstDrawn[a]);
            // Polygons that came one after another in a batch lie there one after another: they are copied as one.
            _indices.clear();
            while (from != reaching.end()) {
                const DrawList::Place& first = places[*from];
                std::uint32_t end = first.firstIndex + first.indexCount;
                for (++from; from != reaching.end() && places[*from].firstIndex == end; ++from) {
                    end += places[*from].indexCount;
                }
                _indices.insert(_indices.end(), batch.indices.begin() + first.firstIndex, batch.indices.begin() + end);
            }
            if (!_indices.empty()) window.Draw(*batch.texture, BlendOf(batch), batch.vertices, _indices);
        }
    }
}

}  // namespace orvenda
