#pragma once

#include <cstdint>
#include <optional>

#include "engine/component.hpp"

namespace orvenda {

/// A layer. While it is disabled, its node and all below are neither drawn nor touched, but stay active and running.
class Canvas : public Component {
public:
    Canvas() = default;
    explicit Canvas(int order) : sortingOrder(order) {}

    /// Higher orders lie on top, wherever they are in the tree; equal ones keep the tree's order. Without one the layer
    /// has the order of the canvas above it, or 0. With one it also escapes the masks above it.
    std::optional<int> sortingOrder;
    /// False lets the pointer through the whole layer.
    bool receivesInput = true;
};

/// Fades its node and all below as one, and switches their controls. At alpha 0 they also let the pointer through.
class CanvasGroup : public Component {
public:
    CanvasGroup() = default;
    explicit CanvasGroup(float startAlpha) : alpha(startAlpha) {}

    float alpha = 1;
    /// False makes the controls below refuse input.
    bool interactable = true;
    /// False lets the pointer through.
    bool blocksRaycasts = true;
};

/// Cuts its node's children, to the eye and to the pointer, to the node's rectangle or the ellipse within it.
class Mask : public Component {
public:
    enum class Shape : std::uint8_t { Rectangle, Round };

    Mask() = default;
    explicit Mask(Shape maskShape) : shape(maskShape) {}

    Shape shape = Shape::Rectangle;
};

}  // namespace orvenda
