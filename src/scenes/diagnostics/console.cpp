#include "diagnostics/console_item_view.hpp"
#include "diagnostics/console_widget.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/toggle.hpp"
#include "scenes/diagnostics/widgets.hpp"
#include "scenes/kit/buttons.hpp"
#include "scenes/kit/lists.hpp"

namespace orvenda {
namespace {

using Refs = ConsoleWidget::Refs;

constexpr Color kScreen = Color::Hex(0x0A1218, 0.96F);
constexpr Color kRow = kWhite.WithAlpha(0.07F);
constexpr float kBarHeight = 88;
constexpr float kMargin = 20;
constexpr float kOriginHeight = 120;
constexpr float kUnderBar = kBarHeight + 2 * kMargin;
constexpr float kCorner = 96;  // Left free for the overlay's own button.
constexpr auto kLineStyle = kit::type::kCaption.Size(28).Left();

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
    plate.raycastTarget = true;
    kit::Plate(plate.GetNode(), "Edge", place::Fill(), "kit/outline", kit::kBrass.WithAlpha(0.7F));
    return plate.GetNode();
}

Node& BuildBar(Node& view, const char* name, Vec2 alignment) {
    return kit::Row(view, name, place::TopBand(kBarHeight, kMargin, kMargin), 12, alignment);
}

Button* BuildTool(Node& bar, const char* name, std::string_view icon) {
    const auto tool = kit::ArtButton(bar, name, kit::Sized(kBarHeight, kBarHeight), "diagnostics/disc");
    kit::Artwork(tool.content, "Icon", kit::Share(0.46F), icon, kit::kCream);
    return tool.button;
}

ConsoleWidget::Filter BuildFilter(Node& bar, const char* name, Color color) {
    Node& filter = kit::Plate(bar, name, kit::Sized(300, kBarHeight), "kit/rounded", kRow).GetNode();
    Node& mark = kit::Plate(filter, "On", place::Fill(), "kit/outline", color).GetNode();
    kit::Label(filter, "Name", place::Fill({.left = 24, .right = 120}), kit::type::kBody.Left().Tint(color), name);
    Text& count = kit::Label(filter, "Count", place::Fill({.left = 180, .right = 24}), kit::type::kNumber.Right());
    return {&filter.Add<Toggle>({.mark = &mark}), &count};
}

Node& BuildMinimised(Node& widget, Refs& refs) {
    Node& view = BuildView(widget, "Minimised", place::At(anchor::kTopRight, {-kMargin, -170}, {330, kBarHeight}));
    kit::Artwork(view, "Icon", place::At(anchor::kLeft, {20, 0}, {52, 52}), "diagnostics/console", kit::kBrass);
    refs.minErrorCountLabel =
        &kit::Label(view, "Counts", place::Fill({.left = 84, .right = 22}), kit::type::kNumber.Right().Markup());
    refs.previewBtn = &kit::TapArea(view);
    return view;
}

Node& BuildPreview(Node& widget, Refs& refs) {
    Node& view = BuildView(widget, "Preview", place::At(anchor::kTopRight, {-kMargin, -170}, {1000, 516}));
    Node& tools = BuildBar(view, "Tools", anchor::kRight);
    refs.previewClearBtn = BuildTool(tools, "Clear", "diagnostics/clear");
    refs.fullscreenPreBtn = BuildTool(tools, "Expand", "diagnostics/expand");
    refs.minimizePreBtn = BuildTool(tools, "Minimise", "kit/icon_minus");
    refs.previewLines = BuildLines(view, {kMargin, kUnderBar, kMargin, kMargin});
    view.SetActive(false);
    return view;
}

Node& BuildFullView(Node& widget, Refs& refs) {
    Node& view = BuildView(widget, "Full", place::Fill(8));
    Node& filters = BuildBar(view, "Filters", anchor::kLeft);
    refs.filters = {BuildFilter(filters, "Logs", refs.outputColor.Log),
                    BuildFilter(filters, "Warnings", refs.outputColor.Warning),
                    BuildFilter(filters, "Errors", refs.outputColor.Error)};
    Node& tools = BuildBar(view, "Tools", anchor::kRight);
    refs.fullscreenClearBtn = BuildTool(tools, "Clear", "diagnostics/clear");
    refs.previewFullBtn = BuildTool(tools, "Shrink", "diagnostics/shrink");
    refs.minimizeFullBtn = BuildTool(tools, "Minimise", "kit/icon_minus");
    refs.fullLines = BuildLines(view, {kMargin, kUnderBar, kMargin, kOriginHeight + 2 * kMargin});

    Node& well =
        kit::Plate(view, "Well", place::BottomBand(kOriginHeight, kMargin, kMargin), "kit/rounded", kBlack).GetNode();
    refs.stackTraceField = &kit::Label(well, "Origin", place::Fill({20, 8, kCorner, 8}), kLineStyle.Tint(kit::kBrass));
    view.SetActive(false);
    return view;
}

}  // namespace

void BuildConsoleWidget(Node& widget) {
    Refs refs;
    refs.outputColor.Error = kit::kLoss;  // Pure red is hard to read in long lines.
    refs.views = {&BuildMinimised(widget, refs), &BuildPreview(widget, refs), &BuildFullView(widget, refs)};
    widget.Add<ConsoleWidget>(refs);
}

}  // namespace orvenda
