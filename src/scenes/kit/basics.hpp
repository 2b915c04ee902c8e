#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/placement.hpp"
#include "scenes/kit/type.hpp"

namespace orvenda {
class Canvas;
class CanvasGroup;
class Image;
class Node;
}  // namespace orvenda

/// Texts, pictures, layers and lines of things. `art` is a name for `Art`, such as "kit/divider".
namespace orvenda::kit {

/// The place of a child of a `Row`, a `Column` or a `Grid`, which needs only a size.
constexpr Placement Sized(float width, float height) {
    return place::Centre({}, {width, height});
}

/// A box about the parent's middle that is `share` of the parent on each axis, whatever its size.
constexpr Placement Share(float share) {
    const float margin = (1 - share) / 2;
    return {.anchorMin = {margin, margin}, .anchorMax = {1 - margin, 1 - margin}};
}

Text& Label(Node& parent, std::string name, const Placement& at, const TextStyle& style = type::kBody,
            std::string_view text = {});

/// A picture that keeps its proportions within its box. Without `art` it is a plain white box until it gets a sprite.
Image& Artwork(Node& parent, std::string name, const Placement& at, std::string_view art, Color tint = kWhite);
/// A picture stretched over its box; one with slice borders keeps its corners. "kit/rounded", "kit/capsule",
/// "kit/outline", "kit/disc", "kit/ring" and "kit/glow" are white, to be tinted.
Image& Plate(Node& parent, std::string name, const Placement& at, std::string_view art, Color tint = kWhite);
/// One of the white icons, "kit/icon_<icon>".
Image& Icon(Node& parent, std::string name, const Placement& at, std::string_view icon, Color tint = kCream);
/// Plain colour that lets the pointer through.
Image& Wash(Node& parent, std::string name, Color color, const Placement& at = place::Fill());
/// Plain colour over the whole parent that stops the pointer, whatever its alpha.
Image& Dimmer(Node& parent, std::string name = "Backdrop", Color color = kShade);

/// Each stops the pointer and covers its parent at any shape of window.
Image& FeltBackground(Node& parent);
Image& ClubBackground(Node& parent);

struct ScreenParts {
    Node& root;
    Canvas* canvas;
    CanvasGroup* group;
};
/// A layer as large as its parent, at one of the `order`s.
ScreenParts Screen(Node& parent, std::string name, int sortingOrder);
/// For a pop-up that opens by activating `node`, on either side of the lobby and the table, though its art may be given
/// back on one of them: it shows once its `groups` of art are loaded.
void WaitsForArt(Node& node, std::vector<std::string> groups);

/// Nodes that line up their active children, which stand at `alignment` in the room that is left.
Node& Row(Node& parent, std::string name, const Placement& at, float spacing, Vec2 alignment = anchor::kCentre);
Node& Column(Node& parent, std::string name, const Placement& at, float spacing, Vec2 alignment = anchor::kCentre);
Node& Grid(Node& parent, std::string name, const Placement& at, int columns, float spacing,
           Vec2 alignment = anchor::kCentre);

}  // namespace orvenda::kit
