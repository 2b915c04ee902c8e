/*
 * Builds an overlay for reading the log, in three views of growing size: a small plate with
 * counts, a preview with lines, and a full view with filters and a field for the origin of a
 * message. The helpers build the nodes and return their parts in small structs, which
 * BuildConsoleWidget hands to ConsoleWidget, whose task it is to switch between the views. The
 * small plate is the one that starts active.
 */
#include "diagnostics/console_item_view.hpp"
#include "diagnostics/console_widget.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/toggle.hpp"
#include "scenes/diagnostics/widgets.hpp"
#include "scenes/kit/buttons.hpp"
#include "scenes/kit/lists.hpp"

namespace orvenda {
namespace {

constexpr Color kScreen = Color::Hex(0x0A1218, 0.96F);
constexpr Color kRow = kWhite.WithAlpha(0.07F);
constexpr float kBarHeight = 88;
constexpr float kMargin = 20;
constexpr float kOriginHeight = 120;
// Where lines may begin below a bar: 88 for the bar, with a margin of 20 above it and another
// below, makes 128.
constexpr float kUnderBar = kBarHeight + 2 * kMargin;
constexpr float kCorner = 96;  // Left free for the overlay's own button.
constexpr auto kLineStyle = kit::type::kCaption.Size(28).Left();

// The template for a line, handed to the list and not called here. Its tap area covers the whole
// line, so that a message can be picked anywhere along it. Labels take markup, so a message may
// carry its own colours.
ListRow& BuildLine(Node& parent) {
    Node& line = kit::Plate(parent, "Line", place::Fill(), "kit/rounded", kRow).GetNode();
    Text& label = kit::Label(line, "Message", place::Fill({20, 4, 20, 4}), kLineStyle.Markup());
    return line.Add<ConsoleItemView>({.label = &label, .button = &kit::TapArea(line)});
}

ConsoleWidget::Lines BuildLines(Node& view, const Insets& margin) {
    const auto lines = kit::List(view, "Lines", place::Fill(margin), BuildLine, kBarHeight, 4);
    return {lines.view, lines.list};
}

Node& BuildView(Node& widget, const char* name, const Placement& at) {
    Image& plate = kit::Plate(widget, name, at, "kit/rounded", kScreen);
    // Makes the plate catch taps on its empty parts, which would otherwise go through to what lies
    // beneath the console.
    plate.raycastTarget = true;
    kit::Plate(plate.GetNode(), "Edge", place::Fill(), "kit/outline", kit::kBrass.WithAlpha(0.7F));
    return plate.GetNode();
}

// Two bars can share one band: the full view has its filters aligned to the left and its tools to
// the right.
Node& BuildBar(Node& view, const char* name, Vec2 alignment) {
    return kit::Row(view, name, place::TopBand(kBarHeight, kMargin, kMargin), 12, alignment);
}

Button* BuildTool(Node& bar, const char* name, std::string_view icon) {
    const auto tool = kit::ArtButton(bar, name, kit::Sized(kBarHeight, kBarHeight), "diagnostics/disc");
    kit::Artwork(tool.content, "Icon", kit::Share(0.46F), icon, kit::kCream);
    return tool.button;
}

// `name` serves both as the node's name and as the text shown. On a plate 300 wide the text ends
// at 180, where the count begins, so the two do not overlap. The coloured outline is the toggle's
// mark and shows whether the filter is on.
ConsoleWidget::Filter BuildFilter(Node& bar, const char* name, Color color) {
    Node& filter = kit::Plate(bar, name, kit::Sized(300, kBarHeight), "kit/rounded", kRow).GetNode();
    Node& mark = kit::Plate(filter, "On", place::Fill(), "kit/outline", color).GetNode();
    kit::Label(filter, "Name", place::Fill({.left = 24, .right = 120}), kit::type::kBody.Left().Tint(color), name);
    Text& count = kit::Label(filter, "Count", place::Fill({.left = 180, .right = 24}), kit::type::kNumber.Right());
    return {&filter.Add<Toggle>({.mark = &mark}), &count};
}

struct Minimised {
    Node& view;
    Text& counts;
    Button& open;
};

// The whole plate is one button that opens the preview. It hangs from the same corner point as the
// preview, so that the one seems to grow into the other.
Minimised BuildMinimised(Node& widget) {
    Node& view = BuildView(widget, "Minimised", place::At(anchor::kTopRight, {-kMargin, -170}, {330, kBarHeight}));
    kit::Artwork(view, "Icon", place::At(anchor::kLeft, {20, 0}, {52, 52}), "diagnostics/console", kit::kBrass);
    Text& counts =
        kit::Label(view, "Counts", place::Fill({.left = 84, .right = 22}), kit::type::kNumber.Right().Markup());
    return {view, counts, kit::TapArea(view)};
}

/// The tools of the preview or the full view.
struct Tools {
    // `resize` depends on the view: it expands the preview and shrinks the full view.
    Button* clear;
    Button* resize;
    Button* minimise;
};

struct Preview {
    Node& view;
    Tools tools;
    ConsoleWidget::Lines lines;
};

Preview BuildPreview(Node& widget) {
    Node& view = BuildView(widget, "Preview", place::At(anchor::kTopRight, {-kMargin, -170}, {1000, 516}));
    Node& bar = BuildBar(view, "Tools", anchor::kRight);
    Button* clear = BuildTool(bar, "Clear", "diagnostics/clear");
    Button* expand = BuildTool(bar, "Expand", "diagnostics/expand");
    // Clear and Expand are built in statements of their own, before this one, so the row reads
    // Clear, Expand, Minimise.
    const Tools tools{clear, expand, BuildTool(bar, "Minimise", "kit/icon_minus")};
    // The lines get what is left of the 516 units: less 128 for the bar and 20 at the bottom, 368.
    const ConsoleWidget::Lines lines = BuildLines(view, {kMargin, kUnderBar, kMargin, kMargin});
    // Hidden until the widget switches to it; the same holds for the full view.
    view.SetActive(false);
    return {view, tools, lines};
}

struct FullView {
    Node& view;
    // In the order logs, warnings, errors. They are told apart by their place in the array, so the
    // order must match what ConsoleWidget expects.
    std::array<ConsoleWidget::Filter, 3> filters;
    Tools tools;
    ConsoleWidget::Lines lines;
    Text& origin;
};

FullView BuildFullView(Node& widget, const OutputColor& colors) {
    Node& view = BuildView(widget, "Full", place::Fill(8));
    Node& filterBar = BuildBar(view, "Filters", anchor::kLeft);
    // Braced initialisers run from left to right, so the filters stand in the bar in the same
    // order as in the array.
    const std::array filters{BuildFilter(filterBar, "Logs", colors.Log),
                             BuildFilter(filterBar, "Warnings", colors.Warning),
                             BuildFilter(filterBar, "Errors", colors.Error)};
    Node& bar = BuildBar(view, "Tools", anchor::kRight);
    Button* clear = BuildTool(bar, "Clear", "diagnostics/clear");
    Button* shrink = BuildTool(bar, "Shrink", "diagnostics/shrink");
    const Tools tools{clear, shrink, BuildTool(bar, "Minimise", "kit/icon_minus")};
    // The bottom inset of 160 holds the 120 high well with a margin of 20 below it and another
    // above.
    const ConsoleWidget::Lines lines = BuildLines(view, {kMargin, kUnderBar, kMargin, kOriginHeight + 2 * kMargin});

    Node& well =
        kit::Plate(view, "Well", place::BottomBand(kOriginHeight, kMargin, kMargin), "kit/rounded", kBlack).GetNode();
    // The right inset keeps the text out of the corner where the overlay's button stands.
    // ConsoleWidget uses this label as its stackTraceField.
    Text& origin = kit::Label(well, "Origin", place::Fill({20, 8, kCorner, 8}), kLineStyle.Tint(kit::kBrass));
    view.SetActive(false);
    return {view, filters, tools, lines, origin};
}

}  // namespace

void BuildConsoleWidget(Node& widget) {
    OutputColor outputColor;
    // Set before the full view is built, since its filters take their colours from here; the
    // widget gets the same set at the end, so filters and lines agree.
    outputColor.Error = kit::kLoss;  // Pure red is hard to read in long lines.
    const Minimised minimised = BuildMinimised(widget);
    const Preview preview = BuildPreview(widget);
    const FullView full = BuildFullView(widget, outputColor);
    // The views go in order of size: minimised, preview, full. The button names tell where they
    // stand and where they lead: fullscreenPreBtn is the preview's Expand, and previewFullBtn is
    // the full view's Shrink, which leads back to the preview.
    widget.Add<ConsoleWidget>({.views = {&minimised.view, &preview.view, &full.view},
                               .minErrorCountLabel = minimised.counts,
                               .previewBtn = minimised.open,
                               .previewLines = preview.lines,
                               .minimizePreBtn = preview.tools.minimise,
                               .fullscreenPreBtn = preview.tools.resize,
                               .previewClearBtn = preview.tools.clear,
                               .fullLines = full.lines,
                               .minimizeFullBtn = full.tools.minimise,
                               .previewFullBtn = full.tools.resize,
                               .fullscreenClearBtn = full.tools.clear,
                               .filters = full.filters,
                               .stackTraceField = full.origin,
                               .outputColor = outputColor});
}

}  // namespace orvenda
