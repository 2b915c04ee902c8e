#pragma once

#include <cstdint>

#include "engine/component.hpp"
#include "engine/placement.hpp"

namespace orvenda {

/// Lines up its node's active children in sibling order. Each keeps its size, unless the group stretches it across.
class LayoutGroup : public Component {
public:
    enum class Flow : std::uint8_t { Row, Column, Grid };

    struct Setup {
        Flow flow = Flow::Row;
        float spacing = 0;
        Insets padding;
        Vec2 alignment = anchor::kCentre;  ///< Where the children stand in room that they don't fill.
        bool fitsContent = false;          ///< The node takes the children's length: a row's width, else the height.
        bool stretchesAcross = false;      ///< A row's children get its height, a column's its width.
        int columns = 1;                   ///< Of a grid, whose cells are as large as its largest child.
    };

    explicit LayoutGroup(Setup layout) : setup(layout) {}

    Setup setup;

    void Arrange() override;

private:
    void OnEnable() override { Arrange(); }
    void OnLateFrame() override { Arrange(); }
};

}  // namespace orvenda
