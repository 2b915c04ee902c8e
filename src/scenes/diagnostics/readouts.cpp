/*
 * Builds the readouts down the left edge of the diagnostics overlay. Each builder passes its node
 * through Readout for the plate and the icon, puts its text in the room that comes back, and then
 * adds the component that is given that text. The slots are fixed numbers, so no two builders may
 * share one.
 */
#include "diagnostics/readouts.hpp"

#include "engine/node.hpp"
#include "engine/ui/image.hpp"
#include "net/ping_counter.hpp"
#include "scenes/diagnostics/widgets.hpp"
#include "scenes/kit/buttons.hpp"

namespace orvenda {
namespace {

constexpr Vec2 kReadoutSize{330, 88};
constexpr float kFirstSlotDrop = 170;  // Clears the upper bar.
constexpr float kSlotHeight = 98;

/// Makes `widget` a plate with an icon, the `slot`th down the left edge, and gives the room for its figure.
Node& Readout(Node& widget, int slot, std::string_view icon) {
    // Up is positive, so slot 3 stands at -170 - 98 * 3 = -464. The step of 98 leaves 10 between
    // plates 88 high.
    widget.Place(
        place::At(anchor::kTopLeft, {20, -kFirstSlotDrop - kSlotHeight * static_cast<float>(slot)}, kReadoutSize));
    widget.SetAsFirstSibling();  // The console's views cover the readouts.
    kit::Plate(widget, "Plate", place::Fill(), "kit/rounded", kBlack.WithAlpha(0.8F));
    kit::Artwork(widget, "Icon", place::At(anchor::kLeft, {20, 0}, {52, 52}), icon, kit::kBrass);
    // The insets leave 330 - 84 - 22 = 224 for the figure, clear of the icon.
    return widget.AddChild("Figure", place::Fill({.left = 84, .right = 22}));
}

Text& Figure(Node& room) {
    return kit::Label(room, "Value", place::Fill(), kit::type::kNumber.Right());
}

}  // namespace

void BuildFpsWidget(Node& widget) {
    widget.Add<FpsWidget>({.fpsText = &Figure(Readout(widget, 0, "diagnostics/frame_rate"))});
}

void BuildHeapWidget(Node& widget) {
    Text& figure = Figure(Readout(widget, 1, "diagnostics/heap"));
    // The button sits on the widget's own node, so the tap area is the whole plate.
    widget.Add<HeapWidget>({.heapText = &figure, .bodyBtn = &kit::TapArea(widget)});
}

void BuildMemoryWidget(Node& widget) {
    widget.Add<MemoryWidget>({.memoryText = &Figure(Readout(widget, 2, "diagnostics/memory"))});
}

void BuildScreenInfoWidget(Node& widget) {
    // Separate labels let width and height change independently. Their box is 0 wide because
    // FitWidth sets the width.
    Node& row = kit::Row(Readout(widget, 3, "diagnostics/screen_size"), "Size", place::Fill(), 8, anchor::kRight);
    const auto style = kit::type::kNumber.FitWidth();
    Text& width = kit::Label(row, "Width", kit::Sized(0, 60), style);
    kit::Label(row, "By", kit::Sized(0, 60), style.Tint(kit::kMuted), "×");
    Text& height = kit::Label(row, "Height", kit::Sized(0, 60), style);
    widget.Add<ScreenInfoWidget>({.horizontalText = &width, .verticalText = &height});
}

void BuildPingWidget(Node& widget) {
    widget.Add<PingCounter>({.text = &Figure(Readout(widget, 4, "diagnostics/ping"))});
}

}  // namespace orvenda
