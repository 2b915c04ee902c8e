#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/painter.hpp"

namespace orvenda {

class Node;
class Surface;

/// The surfaces of a tree that can be seen, flat and from back to front. Drawing and hit testing read the same list, so
/// a tap lands on what the player sees. It holds until the tree changes.
class ViewList {
public:
    /// A surface with all that its ancestors do to it.
    struct Item {
        Surface* surface;
        Transform toCanvas;
        Rect rect;
        float alpha;
        int order;
        std::uint32_t firstMask, maskCount;
        bool takesInput;
    };

    void Collect(const Node& root);
    void Paint(Painter& painter) const;
    /// The topmost surface that stops the pointer at a point of the canvas, or null.
    Surface* SurfaceAt(Vec2 point) const;
    /// In the tree's order.
    std::span<const Item> Items() const { return _items; }

private:
    /// A stretch of items with one sorting order.
    struct Run {
        int order;
        std::uint32_t begin, end;
        auto operator<=>(const Run&) const = default;
    };

    void Walk(const Node& node, Item state);
    /// Appends `surface` in `state`, which is of its node.
    void Append(const Item& state, Surface* surface);
    void AddMask(const Node& node, Item& state);
    std::span<const HalfPlane> MasksOf(const Item& item) const;

    std::vector<Item> _items;
    std::vector<Run> _runs;
    std::vector<HalfPlane> _masks;
};

}  // namespace orvenda
