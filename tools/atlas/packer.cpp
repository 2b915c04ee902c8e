/*
 * Packs boxes onto pages greedily, one page at a time. `Pack` sorts the boxes once and keeps the
 * indices of those still waiting. For each page `BestPage` runs `FillPage` under many width limits
 * and keeps the best `Trial`, whose boxes then leave the list. Within a trial, `FreeSpace` tracks
 * the remaining room and hands out places.
 */
#include "atlas/packer.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <tuple>

namespace orvenda::atlas {
namespace {

// The right and bottom edges are exclusive, so areas that merely touch, such as 0 to 10 and 10 to
// 20, do not overlap.
struct Area {
    int left, top, right, bottom;

    bool Overlaps(const Area& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool Contains(const Area& other) const {
        return left <= other.left && other.right <= right && top <= other.top && other.bottom <= bottom;
    }
};

/// The room left on a page, as all of its largest empty rectangles.
class FreeSpace {
public:
    explicit FreeSpace(Size page) : _areas{{0, 0, page.width, page.height}} {}

    /// Takes the highest, then leftmost, place that holds `box`.
    std::optional<Area> Take(Size box) {
        std::optional<Area> best;
        for (const Area& area : _areas) {
            if (area.right - area.left < box.width || area.bottom - area.top < box.height) continue;
            // On an equal corner the earlier area stays. The choice does not matter, as the box
            // would land on the same place.
            if (best && std::tie(best->top, best->left) <= std::tie(area.top, area.left)) continue;
            best = Area{area.left, area.top, area.left + box.width, area.top + box.height};
        }
        if (best) Remove(*best);
        return best;
    }

private:
    // Cuts `used` out of the areas it overlaps, leaving up to four strips of each. The strips may
    // overlap one another: taking 30 by 20 from the corner of a 100 by 100 page leaves 70 by 100
    // on the right and 100 by 80 below.
    void Remove(const Area& used) {
        std::vector<Area> remains;
        for (const Area& area : _areas) {
            if (!area.Overlaps(used)) continue;
            if (area.left < used.left) remains.push_back({area.left, area.top, used.left, area.bottom});
            if (used.right < area.right) remains.push_back({used.right, area.top, area.right, area.bottom});
            if (area.top < used.top) remains.push_back({area.left, area.top, area.right, used.top});
            if (used.bottom < area.bottom) remains.push_back({area.left, used.bottom, area.right, area.bottom});
        }
        // The cut areas must go before the strips are added, or they would contain their own
        // strips and the next loop would drop those.
        std::erase_if(_areas, [&](const Area& area) { return area.Overlaps(used); });
        for (const Area& remain : remains) {
            // Keeping only areas that lie in no other holds the list to the largest rectangles and
            // drops duplicates.
            if (std::ranges::any_of(_areas, [&](const Area& area) { return area.Contains(remain); })) continue;
            std::erase_if(_areas, [&](const Area& area) { return remain.Contains(area); });
            _areas.push_back(remain);
        }
    }

    std::vector<Area> _areas;
};

/// One way to fill a page.
struct Trial {
    Size size;
    std::int64_t covered = 0;
    std::vector<std::pair<size_t, Area>> placed;

    // More covered area wins, then the smaller page. A default `Trial` covers nothing, so a trial
    // that placed a box of positive area beats it.
    bool IsBetterThan(const Trial& other) const {
        if (covered != other.covered) return covered > other.covered;
        return std::int64_t{size.width} * size.height < std::int64_t{other.size.width} * other.size.height;
    }
};

Trial FillPage(Size limit, std::span<const Size> boxes, std::span<const size_t> waiting) {
    Trial trial;
    FreeSpace space{limit};
    for (const size_t index : waiting) {
        const std::optional<Area> area = space.Take(boxes[index]);
        // A box that does not fit is skipped, not final: smaller boxes later in the list may still
        // fill the gaps.
        if (!area) continue;
        trial.placed.emplace_back(index, *area);
        trial.covered += std::int64_t{boxes[index].width} * boxes[index].height;
        // The page grows only as far as its boxes reach, so unused room under `limit` costs
        // nothing.
        trial.size = {std::max(trial.size.width, area->right), std::max(trial.size.height, area->bottom)};
    }
    return trial;
}

/// Tries pages of many widths, each large enough for the first box that waits.
Trial BestPage(std::span<const Size> boxes, std::span<const size_t> waiting, int maxSide) {
    constexpr int kWidthsTried = 48;
    const Size first = boxes[waiting.front()];
    Trial best;
    for (int step = 1; step <= kWidthsTried; ++step) {
        // With a `maxSide` of 4096 the widths run from 85 to 4096. The first box raises either
        // limit if it needs more, so it always fits on the empty page.
        const Size limit{std::max(first.width, maxSide * step / kWidthsTried), std::max(first.height, maxSide)};
        if (Trial trial = FillPage(limit, boxes, waiting); trial.IsBetterThan(best)) best = std::move(trial);
    }
    return best;
}

}  // namespace

Packing Pack(std::span<const Size> boxes, int maxSide) {
    std::vector<size_t> waiting(boxes.size());
    std::iota(waiting.begin(), waiting.end(), 0);
    // Tallest first, then widest; equal boxes keep their input order, which keeps the result
    // repeatable.
    std::ranges::stable_sort(waiting, std::greater{}, [&](size_t i) {
        return std::pair{boxes[i].height, boxes[i].width};
    });

    Packing packing{.places = std::vector<Place>(boxes.size())};
    while (!waiting.empty()) {
        // Boxes need positive sides: then each page takes at least the first waiting box, and the
        // loop ends.
        const Trial page = BestPage(boxes, waiting, maxSide);
        for (const auto& [index, area] : page.placed) {
            packing.places[index] = {static_cast<int>(packing.pages.size()), area.left, area.top};
        }
        packing.pages.push_back(page.size);
        // A place keeps its initial page of -1 until its box is laid out.
        std::erase_if(waiting, [&](size_t index) { return packing.places[index].page >= 0; });
    }
    return packing;
}

}  // namespace orvenda::atlas
