#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "scenes/kit/basics.hpp"

namespace orvenda {
class Button;
}  // namespace orvenda

namespace orvenda::kit {

enum class Material : std::uint8_t {
    Felt,         ///< Green, with a brass edge.
    Walnut,       ///< Wood, with a brass edge.
    Paper,        ///< Cream: its texts are `Inked`.
    Framed,       ///< Felt in a carved frame, 30 units wide, as dialogs are.
    Well,         ///< A dark hollow in another panel, for a list or a group of values.
    Row,          ///< One line of a list.
    Highlighted,  ///< The player's own line.
    Pill,         ///< A dark capsule behind a number.
    Tooltip,      ///< A cream speech cloud; "kit/tooltip_tail" is its tail.
};

/// A flat panel. It lets the pointer through.
Image& Panel(Node& parent, std::string name, const Placement& at, Material material = Material::Felt);
/// A panel that floats on a soft shadow and stops the pointer. Its contents go into the returned node.
Node& RaisedPanel(Node& parent, std::string name, const Placement& at, Material material = Material::Framed);
/// A soft shadow under `node`'s rectangle. Add it before the child that casts it.
Image& Shadow(Node& node, float strength = 0.6F);

/// A crimson plate with a title, 104 units high. The plate's node is the parent of the text's.
Text& TitlePlate(Node& parent, const Placement& at);
/// A brass ornament between two parts of a panel.
Image& Divider(Node& parent, const Placement& at);

struct DialogSetup {
    Vec2 size{1000, 620};
    std::optional<int> order;  ///< One of the `order`s; without one, that of the canvas above.
    bool titled = true;
    bool closable = false;  ///< Has a close button on its corner.
    bool hasFooter = true;  ///< Without one the body goes down to the frame.
};

struct DialogParts {
    Node& root;    ///< Covers the screen. It starts active.
    Node& panel;   ///< The frame and all in it: the node to scale or slide.
    Node& body;    ///< The room between the title and the footer: 120 units narrower than the panel, and 250 lower.
    Node& footer;  ///< A row for buttons.
    Canvas* canvas;
    CanvasGroup* group;  ///< Of the root.
    Image* backdrop;     ///< Dims and blocks what is behind. `TapArea` makes it a button.
    Text* title;         ///< Null unless titled.
    Button* close;       ///< Null unless closable.
};

/// A framed panel in the middle of a dimmed screen.
DialogParts Dialog(Node& parent, std::string name, const DialogSetup& setup = {});

}  // namespace orvenda::kit
