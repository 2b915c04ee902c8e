/*
 * Builds the surfaces that other pieces stand on, from a flat panel up to a whole dialog. They
 * nest: a dialog is a canvas with a dimmer and a raised panel, and a raised panel is a shadow with
 * a flat panel over it. Children are added from back to front, so the order of the calls decides
 * what covers what.
 */
#include "scenes/kit/panels.hpp"

#include <algorithm>
#include <array>

#include "engine/canvas.hpp"
#include "engine/node.hpp"
#include "engine/ui/image.hpp"
#include "scenes/kit/buttons.hpp"

namespace orvenda::kit {
namespace {

constexpr float kFrameMargin = 60;
constexpr float kTitleRoom = 84;
constexpr float kFooterHeight = 100;
constexpr float kFooterGap = 54;
// 54 + 100 + 12 = 166 units kept free below the body. With the title's 84 that makes the 250 by
// which the body is lower than the panel: 620 leaves 370.
constexpr float kFooterRoom = kFooterGap + kFooterHeight + 12;

}  // namespace

Image& Panel(Node& parent, std::string name, const Placement& at, Material material) {
    // One picture for each Material, in the order of the enum; `at` throws for a value without an
    // entry.
    constexpr std::array kArt{"kit/panel_felt",    "kit/panel_walnut", "kit/panel_paper",
                              "kit/dialog_frame",  "kit/panel_well",   "kit/row",
                              "kit/row_highlight", "kit/pill",         "kit/tooltip"};
    return Plate(parent, std::move(name), at, kArt.at(static_cast<size_t>(material)));
}

Node& RaisedPanel(Node& parent, std::string name, const Placement& at, Material material) {
    Node& node = parent.AddChild(std::move(name), at);
    Shadow(node);
    // Added after the shadow to lie over it. The frame catches the pointer, which a plain Panel
    // lets through.
    Panel(node, "Frame", place::Fill(), material).raycastTarget = true;
    return node;
}

Image& Shadow(Node& node, float strength) {
    // Negative insets let the shadow spill over the rectangle: 38 above but 66 below, so it seems
    // to fall downwards.
    return Plate(node, "Shadow", place::Fill({-52, -38, -52, -66}), "kit/shadow", kBlack.WithAlpha(strength));
}

Text& TitlePlate(Node& parent, const Placement& at) {
    Node& plate = Plate(parent, "TitlePlate", at, "kit/title_plate").GetNode();
    return Label(plate, "Title", place::Fill({66, 12, 66, 18}), type::kHeading.Size(48).OneLine());
}

Image& Divider(Node& parent, const Placement& at) {
    return Artwork(parent, "Divider", at, "kit/divider");
}

DialogParts Dialog(Node& parent, std::string name, const DialogSetup& setup) {
    Node& root = parent.AddChild(std::move(name));
    auto& canvas = root.Add<Canvas>();
    canvas.sortingOrder = setup.order;
    Image& backdrop = Dimmer(root);
    Node& panel = RaisedPanel(root, "Panel", place::Centre({}, setup.size));
    // Without a title or a footer that side shrinks to the frame's margin of 60.
    Node& body = panel.AddChild("Body", place::Fill({kFrameMargin, setup.titled ? kTitleRoom : kFrameMargin,
                                                     kFrameMargin, setup.hasFooter ? kFooterRoom : kFrameMargin}));
    Node& footer = Row(panel, "Footer", place::BottomBand(kFooterHeight, kFooterGap, kFrameMargin), 40);
    // The plate leaves 110 units on either side, within limits: a dialog 1000 wide gets 780, one
    // of 500 gets 360, one of 1200 gets 860.
    const Vec2 plateSize{std::clamp(setup.size.x - 220, 360.F, 860.F), 104};
    return {root,
            panel,
            body,
            footer,
            &canvas,
            &root.Add<CanvasGroup>(),
            &backdrop,
            setup.titled ? &TitlePlate(panel, place::Around(anchor::kTop, {0, -14}, plateSize)) : nullptr,
            setup.closable ? CloseButton(panel).button : nullptr};
}

}  // namespace orvenda::kit
