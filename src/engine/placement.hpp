#pragma once

#include "engine/geometry.hpp"

namespace orvenda {

/// Points of a rectangle as fractions of its sides, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5}, kCentre{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// Where a rectangle lies in its parent's.
struct Placement {
    Vec2 anchorMin = anchor::kCentre;  ///< The two anchors span a part of the parent's rectangle.
    Vec2 anchorMax = anchor::kCentre;
    Vec2 pivot = anchor::kCentre;  ///< The point that is positioned, and about which the rectangle turns and scales.
    Vec2 anchoredPosition;         ///< Of the pivot, from the same point of the anchors' span.
    Vec2 sizeDelta;                ///< The size less the anchors' span.
};

namespace place {

/// A box of `size` whose middle is `position` from the parent's middle.
constexpr Placement Centre(Vec2 position, Vec2 size) {
    return {.anchoredPosition = position, .sizeDelta = size};
}

/// A box of `size` whose `point` (an `anchor::` value) is `offset` from the same point of the parent.
constexpr Placement At(Vec2 point, Vec2 offset, Vec2 size) {
    return {point, point, point, offset, size};
}

/// A box of `size` whose middle is `offset` from the parent's `point`.
constexpr Placement Around(Vec2 point, Vec2 offset, Vec2 size) {
    return {point, point, anchor::kCentre, offset, size};
}

/// The parent's whole rectangle less `margin`.
constexpr Placement Fill(Insets margin = {}) {
    return {.anchorMin = anchor::kBottomLeft,
            .anchorMax = anchor::kTopRight,
            .anchoredPosition = {(margin.left - margin.right) / 2, (margin.bottom - margin.top) / 2},
            .sizeDelta = {-margin.left - margin.right, -margin.top - margin.bottom}};
}

constexpr Placement Fill(float margin) {
    return Fill({margin, margin, margin, margin});
}

/// A band as wide as the parent less `sideMargin`, `gap` under its top edge.
constexpr Placement TopBand(float height, float gap = 0, float sideMargin = 0) {
    return {anchor::kTopLeft, anchor::kTopRight, anchor::kTop, {0, -gap}, {-2 * sideMargin, height}};
}

/// A band as wide as the parent less `sideMargin`, `gap` above its bottom edge.
constexpr Placement BottomBand(float height, float gap = 0, float sideMargin = 0) {
    return {anchor::kBottomLeft, anchor::kBottomRight, anchor::kBottom, {0, gap}, {-2 * sideMargin, height}};
}

}  // namespace place
}  // namespace orvenda
