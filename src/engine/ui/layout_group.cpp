/*
 * Sizes and places a node's active children as a row, a column or a grid. `Arrange` visits them
 * twice: the first pass settles and measures them, the second places them, since alignment needs
 * the size of the whole content. In between, the node itself may take the content's length.
 */
#include "engine/ui/layout_group.hpp"

#include <algorithm>

#include "engine/node.hpp"

namespace orvenda {
namespace {

template <class Visit>
void ForEachMember(const Node& group, Visit visit) {
    for (int i = 0; i < group.ChildCount(); ++i) {
        if (Node& child = group.Child(i); child.IsActive()) visit(child);
    }
}

/// Sets a length exactly where the node does not stretch, so that a resting layout does not waver.
void SetLength(Node& node, float Vec2::*axis, float length) {
    const float span = node.anchorMax.*axis - node.anchorMin.*axis;
    // A node anchored across its parent's whole 200 has a span of 1, so a length of 150 becomes a
    // `sizeDelta` of -50.
    node.sizeDelta.*axis = span == 0 || !node.Parent() ? length : length - span * node.Parent()->Size().*axis;
}

}  // namespace

void LayoutGroup::Arrange() {
    Node& node = GetNode();
    const Insets& padding = setup.padding;
    const Vec2 margins{padding.left + padding.right, padding.top + padding.bottom};
    const bool isRow = setup.flow == Flow::Row;
    const bool isGrid = setup.flow == Flow::Grid;
    float Vec2::*along = isRow ? &Vec2::x : &Vec2::y;
    float Vec2::*across = isRow ? &Vec2::y : &Vec2::x;

    int count = 0;
    Vec2 largest;
    float length = 0;
    ForEachMember(node, [&](Node& child) {
        if (setup.stretchesAcross && !isGrid) SetLength(child, across, (node.Size() - margins).*across);
        // After the stretching and before the measuring, as a child's own layout may depend on the
        // one and change the other.
        child.Arrange();
        const Vec2 size = child.Size();
        largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
        length += size.*along + (count++ > 0 ? setup.spacing : 0);
    });

    const int columns = std::max(setup.columns, 1);
    const Vec2 gap{setup.spacing, setup.spacing};
    Vec2 content = largest;
    content.*along = length;
    // Five children in three columns need (5 - 1) / 3 + 1 = 2 rows. Each cell brings a gap, so the
    // last is taken off.
    if (isGrid && count > 0)
        content = (largest + gap) * Vec2{std::min(count, columns), (count - 1) / columns + 1} - gap;
    // Must precede `LocalRect`, so that the children are placed in the new size.
    if (setup.fitsContent) SetLength(node, along, (content + margins).*along);

    const Rect rect = node.LocalRect();
    const Vec2 bottomLeft =
        rect.min + Vec2{padding.left, padding.bottom} + (rect.Size() - margins - content) * setup.alignment;
    Vec2 pen = bottomLeft + Vec2{0, content.y};  // The top left corner of the next cell.
    int placed = 0;
    ForEachMember(node, [&](Node& child) {
        const Vec2 size = child.Size();
        Vec2 cell = largest;
        if (!isGrid) cell.*along = size.*along;
        child.SetLocalPosition(pen - Vec2{0, cell.y} + (cell - size) * setup.alignment + size * child.pivot);
        // A grid breaks after every `columns` children, a column after each child.
        if (isRow || (isGrid && ++placed % columns != 0)) {
            pen.x += cell.x + setup.spacing;
        } else {
            pen = {bottomLeft.x, pen.y - cell.y - setup.spacing};
        }
    });
}

}  // namespace orvenda
