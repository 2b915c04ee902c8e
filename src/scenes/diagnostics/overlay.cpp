/*
 * Assembles the node trees of the diagnostics menu and of the debug console. The menu's choices
 * form a tree of RootNode values, which HUDDelegate receives together with the centre, the corner
 * button and BuildEntry, the function that makes one entry's button. The widgets root is handed
 * over empty, while a choice may carry the name and the builder of its widget. What the delegate
 * gets are mostly pointers into the node tree, so those nodes must stay alive while it uses them.
 */
#include "scenes/diagnostics/overlay.hpp"

#include "diagnostics/debug_console_view.hpp"
#include "diagnostics/hud_delegate.hpp"
#include "diagnostics/signal_colors.hpp"
#include "engine/assets.hpp"
#include "engine/canvas.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/uses_art.hpp"
#include "scenes/diagnostics/widgets.hpp"
#include "scenes/kit/buttons.hpp"
#include "scenes/kit/order.hpp"

namespace orvenda {
namespace {

constexpr float kCentreSize = 240;
constexpr float kEntrySize = 190;
constexpr float kRingRadius = 270;

// Kind must be constructible from HUDNode::Setup. Orientation passes no widget and differs by its
// Kind instead.
template <class Kind = HUDNode>
RootNode Choice(Node& parent, const char* name, const char* icon, WidgetTemplate widget = {}) {
    HUDNode::Setup setup{.title = name, .icon = Art(icon), .widget = std::move(widget)};
    return {&parent.AddChild(name).Add<Kind>(std::move(setup))};
}

// The entries are built before this body runs, so Heap and Resident join the parent ahead of
// Memory. All three are siblings there, and the nesting lives only in includeNodes.
RootNode SubMenu(Node& parent, const char* name, std::vector<RootNode> entries) {
    return {&parent.AddChild(name).Add<HUDNode>(
        {.nType = NodeType::Button, .title = name, .includeNodes = std::move(entries)})};
}

std::vector<RootNode> BuildChoices(Node& parent) {
    return {
        Choice(parent, "Console", "diagnostics/console", {"ConsoleWidget", BuildConsoleWidget}),
        Choice(parent, "Fps", "diagnostics/frame_rate", {"FpsWidget", BuildFpsWidget}),
        SubMenu(parent, "Memory",
                {Choice(parent, "Heap", "diagnostics/heap", {"HeapWidget", BuildHeapWidget}),
                 Choice(parent, "Resident", "diagnostics/memory", {"MemoryWidget", BuildMemoryWidget})}),
        SubMenu(parent, "Screen",
                {Choice(parent, "ScreenInfo", "diagnostics/screen_size", {"ScreenInfoWidget", BuildScreenInfoWidget}),
                 Choice<OrientationNode>(parent, "Orientation", "diagnostics/orientation")}),
        Choice(parent, "Ping", "diagnostics/ping", {"PingCounter", BuildPingWidget}),
    };
}

// ArtButton gets no picture, so its own face image is off and Disc is what shows. Disc is added
// first, to lie beneath Icon and Title.
HUDDelegate::Entry BuildEntry(Node& centre) {
    const auto entry = kit::ArtButton(centre, "Entry", kit::Sized(kEntrySize, kEntrySize), {});
    return {
        .button = entry.button,
        .buttonImage = &kit::Artwork(entry.content, "Disc", place::Fill(), "diagnostics/disc"),
        .icon = &kit::Artwork(entry.content, "Icon", kit::Share(0.48F), {}, kit::kCream),
        .title = &kit::Label(entry.content, "Title", kit::Share(0.72F), kit::type::kButton.Size(36).OneLine()),
    };
}

}  // namespace

HUDDelegate& BuildDiagnosticsOverlay(Node& parent) {
    Node& root = kit::Screen(parent, "Diagnostics", kit::order::kDiagnostics).root;
    root.Add<UsesArt>({.groups = {"diagnostics"}});  // Given back where the overlay is off.
    Node& widgets = root.AddChild("Widgets");

    Node& centre = root.AddChild("Menu", kit::Sized(kCentreSize, kCentreSize));
    // A share above 1 reaches beyond the parent: 3.25 of 240 gives a box of 780, with margins of
    // -1.125.
    kit::Artwork(centre, "Dial", kit::Share(3.25F), "diagnostics/dial");
    kit::Artwork(centre, "Disc", place::Fill(), "diagnostics/disc");
    Text& title = kit::Label(centre, "Text", kit::Share(0.72F), kit::type::kHeading.Tint(kit::kGold).OneLine());
    centre.SetActive(false);

    // A child of root rather than of centre, so it stays active while the menu is switched off.
    Image& open = kit::Artwork(root, "Open", place::At(anchor::kBottomRight, {}, {88, 88}), {});
    // The nodeRadius is a ratio, 240 / 270 or about 0.89, not a length.
    return root.Add<HUDDelegate>({
        .rootNodes = BuildChoices(root.AddChild("Choices")),
        .backButton = &kit::TapArea(centre),
        .levelTitle = &title,
        .entryTemplate = BuildEntry,
        .widgetsRoot = &widgets,
        .nodeRadius = kCentreSize / kRingRadius,
        .openBtn = &kit::TapArea(open.GetNode()),
        .openBtnImage = &open,
        .openBtnImgs = {nullptr, Art("diagnostics/close")},
    });
}

void BuildDebugConsole(Node& parent) {
    Node& root = kit::Screen(parent, "DebugConsole", kit::order::kDiagnostics).root;
    const auto style = kit::type::kCaption.Size(26).Left().Top().Tint(kSignalGreen).Outlined(2);
    root.Add<DebugConsoleView>({.text = &kit::Label(root, "Lines", place::Fill(20), style)});
}

}  // namespace orvenda
