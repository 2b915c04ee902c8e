/*
 * Flattens a tree of nodes into items that carry all they inherit, then paints them forwards or
 * searches them backwards for a pointer. `Collect` must run first, and again after a change.
 * `Walk` passes a state down by value, so what one child does to it never reaches its siblings.
 * Items are stored in tree order and only the runs are sorted. Masks are ranges of half-planes in
 * canvas space, named by index because their vector grows during the walk.
 */
#include "engine/view_list.hpp"

#include <algorithm>
#include <array>

#include "engine/canvas.hpp"
#include "engine/graphic.hpp"
#include "engine/node.hpp"

namespace orvenda {
namespace {

/// Of a unit square. A node turned edge-on keeps less than this from rounding, and must not take a tap with it.
constexpr float kLeastArea = 1e-6F;

constexpr std::array<Vec2, 4> kRectangleOutline{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

/// Anticlockwise, as fractions of a rectangle's sides.
std::span<const Vec2> OutlineOf(Mask::Shape shape) {
    // Built once, at the first use. Its 40 points lie 9 degrees apart, half a side from the
    // centre; being fractions, they make an ellipse where the sides differ.
    static const auto round = [] {
        std::array<Vec2, 40> points;
        for (size_t i = 0; i < points.size(); ++i) {
            points[i] = anchor::kCentre + Heading(-360.F * static_cast<float>(i) / points.size()) / 2;
        }
        return points;
    }();
    return shape == Mask::Shape::Round ? std::span<const Vec2>{round} : kRectangleOutline;
}

}  // namespace

void ViewList::Collect(const Node& root) {
    _items.clear();
    _runs.clear();
    _masks.clear();
    // The fields not named here, `order` and `maskCount` among them, start at zero.
    Walk(root, {.rect = root.ParentRect(), .alpha = 1, .takesInput = true});
    // Compares by order and then by `begin`, so runs of equal order keep the tree's order. Runs of
    // order 0, 5 and 0 over the items 0-1, 2 and 3 are painted as 0, 1, 3, 2.
    std::sort(_runs.begin(), _runs.end());
}

void ViewList::Paint(Painter& painter) const {
    for (const Run& run : _runs) {
        for (const Item& item : Items().subspan(run.begin, run.end - run.begin)) {
            painter.Begin(item.surface, item.toCanvas, item.alpha, MasksOf(item));
            Guarded([&] { item.surface->Draw(painter, item.rect); });
        }
    }
}

Surface* ViewList::SurfaceAt(Vec2 point) const {
    const auto isInside = [point](const HalfPlane& plane) { return plane.Distance(point) >= 0; };
    for (auto run = _runs.rbegin(); run != _runs.rend(); ++run) {
        // The test comes before the decrement, so `i` goes from the last item to `begin` itself,
        // and a run that begins at 0 ends without wrapping.
        for (std::uint32_t i = run->end; i-- > run->begin;) {
            const Item& item = _items[i];
            // The rectangle is tested in the node's own space, where it is upright, and the masks
            // in canvas space, where they are kept.
            if (item.takesInput && item.surface->raycastTarget && item.rect.Contains(item.toCanvas.Inverse()(point)) &&
                std::ranges::all_of(MasksOf(item), isInside)) {
                return item.surface;
            }
        }
    }
    return nullptr;
}

// `state` comes in as the parent's and goes on as this node's.
void ViewList::Walk(const Node& node, Item state) {
    if (!node._active) return;
    if (const Canvas* canvas = node._canvas) {
        if (!canvas->IsEnabled()) return;
        state.takesInput = state.takesInput && canvas->receivesInput;
        if (canvas->sortingOrder) {
            state.order = *canvas->sortingOrder;
            // A canvas with its own order escapes the masks of its ancestors, but keeps their
            // alpha and their say over input.
            state.maskCount = 0;
        }
    }
    if (const CanvasGroup* group = node._group; group && group->IsEnabled()) {
        state.alpha *= Clamp01(group->alpha);
        state.takesInput = state.takesInput && group->blocksRaycasts;
        // A clear group ends the walk, so nothing beneath it is drawn or can take a tap.
        if (state.alpha == 0) return;
    }
    // The pose has to be taken first: both calls need the parent's rectangle, which the next line
    // replaces.
    state.toCanvas = state.toCanvas * node.PoseWithin(state.rect);
    state.rect = node.RectWithin(state.rect);
    // Written as a negation so that a determinant that is not a number is turned away too.
    if (!(std::abs(state.toCanvas.Determinant()) > kLeastArea)) return;

    for (Surface* surface : node._surfaces) {
        if (surface->IsRunning()) Append(state, surface);
    }
    // Comes after the node's own surfaces, so a mask cuts only the children. One without area
    // hides them all.
    if (node._mask && node._mask->IsEnabled()) {
        if (state.rect.Size().x <= 0 || state.rect.Size().y <= 0) return;
        AddMask(node, state);
    }
    for (const auto& child : node._children) Walk(*child, state);
}

void ViewList::Append(const Item& state, Surface* surface) {
    const auto index = static_cast<std::uint32_t>(_items.size());
    // A new run starts whenever the order changes, even back to an earlier one, so that each run
    // stays one unbroken stretch of items.
    if (_runs.empty() || _runs.back().order != state.order) _runs.push_back({state.order, index, index});
    ++_runs.back().end;
    // Made in place, field by field: the state, just worked out, would be read back before it was written.
    _items.emplace_back(surface, state.toCanvas, state.rect, state.alpha, state.order, state.firstMask, state.maskCount,
                        state.takesInput);
}

void ViewList::AddMask(const Node& node, Item& state) {
    const auto first = static_cast<std::uint32_t>(_masks.size());
    // Copies the inherited planes so that old and new lie side by side in one range: a rectangle
    // within a rectangle gives 4 + 4 = 8. The parent's own range stays as it was for other items.
    for (std::uint32_t i = 0; i < state.maskCount; ++i) _masks.push_back(_masks[state.firstMask + i]);

    const bool isMirrored = state.toCanvas.Determinant() < 0;
    const std::span<const Vec2> outline = OutlineOf(node._mask->shape);
    // Starting from the last point closes the outline with its first edge.
    Vec2 from = state.toCanvas(state.rect.At(outline.back()));
    for (const Vec2 point : outline) {
        const Vec2 to = state.toCanvas(state.rect.At(point));
        // The inside lies to the left of an anticlockwise edge. Mirroring turns the outline
        // clockwise, so the ends are swapped to keep it there.
        _masks.push_back(isMirrored ? HalfPlane::LeftOf(to, from) : HalfPlane::LeftOf(from, to));
        from = to;
    }
    state.firstMask = first;
    state.maskCount = static_cast<std::uint32_t>(_masks.size()) - first;
}

std::span<const HalfPlane> ViewList::MasksOf(const Item& item) const {
    return std::span{_masks}.subspan(item.firstMask, item.maskCount);
}

}  // namespace orvenda
