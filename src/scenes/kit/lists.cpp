/*
 * Builds the scrolling pieces on one base: a masked box, a content node inside it and a view that
 * moves the content. The column and the recycling list both start from that base and add one
 * component, which differs in where it sits: the layout group goes on the content, the recycling
 * list on the root beside the view.
 */
#include "scenes/kit/lists.hpp"

#include "engine/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"

namespace orvenda::kit {
namespace {

// Taken off the content's width. The bar is 12 wide and flush with the right edge, so 8 units stay
// free between them.
constexpr float kScrollbarRoom = 20;

Scrollbar& VerticalScrollbar(Node& parent) {
    // Stretched along the right edge, 8 units shorter than the view.
    Node& bar = parent.AddChild("Scrollbar", {anchor::kBottomRight, anchor::kTopRight, anchor::kRight, {}, {12, -8}});
    Node& handle = Plate(bar, "Handle", place::Fill(), "kit/capsule", kBrass.WithAlpha(0.85F)).GetNode();
    return bar.Add<Scrollbar>({.handle = &handle});
}

}  // namespace

ScrollParts Scroller(Node& parent, std::string name, const Placement& at, Axis axis) {
    const bool vertical = axis == Axis::Vertical;
    Node& root = parent.AddChild(std::move(name), at);
    root.Add<Mask>();
    // The content is stretched across the view but has no length along the axis, so nothing
    // scrolls until someone sets it. The pivot lies at the starting edge, so added length goes
    // downwards, or to the right.
    Node& content = root.AddChild(
        "Content", vertical ? Placement{anchor::kTopLeft, anchor::kTopRight, anchor::kTopLeft, {}, {-kScrollbarRoom, 0}}
                            : Placement{anchor::kBottomLeft, anchor::kTopLeft, anchor::kLeft, {}, {}});
    Scrollbar* scrollbar = vertical ? &VerticalScrollbar(root) : nullptr;
    return {root, content, &root.Add<ScrollView>({.content = &content, .axis = axis, .scrollbar = scrollbar}),
            scrollbar};
}

ScrollParts ScrollColumn(Node& parent, std::string name, const Placement& at, float spacing) {
    const ScrollParts scroll = Scroller(parent, std::move(name), at);
    // The group fits the content to its children, so a caller adds rows to `content` and sets no
    // length.
    scroll.content.Add<LayoutGroup>(
        {.flow = LayoutGroup::Flow::Column, .spacing = spacing, .fitsContent = true, .stretchesAcross = true});
    return scroll;
}

ListParts List(Node& parent, std::string name, const Placement& at, Template<ListRow> row, float rowLength,
               float spacing, Axis axis) {
    const ScrollParts scroll = Scroller(parent, std::move(name), at, axis);
    // One `rowLength` serves for the whole list, measured along the axis.
    return {scroll,
            &scroll.root.Add<RecyclingList>(
                {.scrollView = scroll.view, .row = std::move(row), .rowLength = rowLength, .spacing = spacing})};
}

}  // namespace orvenda::kit
