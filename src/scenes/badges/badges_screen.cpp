/*
 * Lays out the lobby's badges screen: a tall board below the upper bar, a scrolling list in it and
 * a header across its top. The list starts empty. Badges receives BuildBadgeRow and BuildDivider
 * as templates and makes the rows from them, while BadgesHeader gets the pieces of the header and
 * the icons of the levels.
 */
#include "scenes/badges/badges_screen.hpp"

#include "engine/ui/layout_group.hpp"
#include "scenes/badges/badge_row.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "tournaments/badges/badges.hpp"
#include "tournaments/badges/badges_header.hpp"

namespace orvenda {
namespace {

/// Narrow enough to pass the back button, so that the list can have the footer's height too.
constexpr float kBoardWidth = 1252;
constexpr float kBoardEdge = 8;
// Also the top inset of the list, which so begins where the header ends.
constexpr float kHeaderHeight = 150;
constexpr float kDividerHeight = 6;
constexpr int kOverallLevels = 6;

void BuildHeader(Node& board) {
    Node& root = board.AddChild("Header", place::TopBand(kHeaderHeight));
    // Of its 40 units 38 hang below the header, over the list. It starts clear, and the header
    // gets it as `border` to tint.
    Image& border = kit::Plate(root, "Border", place::BottomBand(40, -38, kBoardEdge), "kit/bar_shadow", kClear);
    kit::Panel(root, "Wood", place::Fill(-4), kit::Material::Walnut);
    // The places to which the header draws its pieces lie below the middle, so the middle is raised.
    Node& window = root.AddChild("Window", place::Fill({kBoardEdge, -24, kBoardEdge, 0}));
    // The top inset of -24 makes the window 24 units taller than its header at the top alone,
    // which raises its middle by 12. The mask cuts off what leaves that box.
    window.Add<Mask>();

    // Glow, ribbon and icon are children of the medal, so that it moves and scales as one piece.
    Node& medal = window.AddChild("Medal", place::Centre({-510, -11}, {140, 140}));
    kit::Glow(medal, kit::Share(1.3F), kit::kGold.WithAlpha(0.25F));
    Image& ribbon = kit::Plate(medal, "Ribbon", place::Centre({0, -8}, {200, 46}), "badges/ribbon_back_red");
    Image& icon = kit::Artwork(medal, "Icon", place::Fill(), "badges/level_0");
    Text& title = kit::Label(window, "Title", place::Centre({-170, -8}, {480, 90}), kit::type::kTitle.OneLine());

    Node& notice = kit::Panel(window, "Notice", place::Centre({356, -12}, {476, 108}), kit::Material::Well).GetNode();
    Image& nextIcon = kit::Artwork(notice, "Next", place::At(anchor::kRight, {-12, 0}, {100, 100}), "badges/level_1");
    // The right inset of 116 keeps the text off the icon, which takes up 12 + 100 = 112 units from
    // that edge.
    Text& hint = kit::Label(notice, "Hint", place::Fill({20, 10, 116, 10}), kit::type::kBody.Size(32));

    std::vector<Sprite> icons(kOverallLevels);
    // The index is the level itself, from "badges/level_0" to "badges/level_5", so kOverallLevels
    // must not exceed the files there are.
    for (size_t level = 0; level < icons.size(); ++level) icons[level] = Art("badges/level_" + std::to_string(level));
    root.Add<BadgesHeader>({.iconContainer = &medal,
                            .iconImage = &icon,
                            .ribbonImage = &ribbon,
                            .levelUpDescriptionIcon = &nextIcon,
                            .levelUpNotification = &notice,
                            .headerText = &title,
                            .levelUpDescription = &hint,
                            .border = &border,
                            .iconSprites = std::move(icons)});
}

// The node takes just 6 units in the column, while the ornament on it is 18 high and reaches 6
// beyond it above and below.
Node& BuildDivider(Node& parent) {
    Node& root = parent.AddChild("Divider", kit::Sized(kBadgeRowSize.x, kDividerHeight));
    kit::Divider(root, kit::Sized(520, 18));
    return root;
}

}  // namespace

Node& BuildBadgesScreen(LobbyScene& lobby) {
    const MenuElementParts screen = MenuElement(lobby, "Badges");

    constexpr float kTop = kUpperBarHeight + 22;
    constexpr float kBottom = 12;
    // The board is stretched between the bottom and the top of the screen, so its height is given
    // as what is taken away. Were kTop 122, with kBottom at 12, it would be 134 shorter than the
    // screen and its middle 55 lower, which leaves 122 free above and 12 below.
    Node& board = kit::RaisedPanel(screen.root, "Board",
                                   {.anchorMin = anchor::kBottom,
                                    .anchorMax = anchor::kTop,
                                    .anchoredPosition = {0, (kBottom - kTop) / 2},
                                    .sizeDelta = {kBoardWidth, -kTop - kBottom}},
                                   kit::Material::Felt);
    const auto list = kit::Scroller(board, "List", place::Fill({26, kHeaderHeight, 18, kBoardEdge}));
    // Between two rows stand a gap, a divider and another gap; halving what the divider leaves
    // makes them add up to Badges::kRowGap.
    list.content.Add<LayoutGroup>({.flow = LayoutGroup::Flow::Column,
                                   .spacing = (Badges::kRowGap - kDividerHeight) / 2,
                                   .padding = {0, 24, 0, 16},
                                   .fitsContent = true});
    // Built after the list, so that the header and its shadow lie over the rows that scroll
    // beneath.
    BuildHeader(board);

    screen.root.Add<Badges>({.rowTemplate = BuildBadgeRow,
                             .dividerTemplate = BuildDivider,
                             .scrollRect = list.view,
                             .scrollbar = &list.scrollbar->GetNode(),
                             .backButton = screen.back,
                             .endDragHandler = &list.root.Add<BadgesEndDragHandler>()});
    return screen.root;
}

}  // namespace orvenda
