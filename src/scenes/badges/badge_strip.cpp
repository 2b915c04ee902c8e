/*
 * Builds a masked strip of badges that scrolls sideways without end. A layout group spaces the
 * items, a scroll view moves them, InfiniteScroll wraps them round and ScrollerFocus works on top
 * of both, so these are made in that order, each taking pointers to the ones before.
 */
#include "scenes/badges/badge_strip.hpp"

#include "engine/ui/layout_group.hpp"
#include "scenes/badges/badge_picture.hpp"
#include "scenes/kit/kit.hpp"

namespace orvenda {
namespace {

constexpr float kItemSide = 102;
constexpr float kSpacing = 40;
/// Items begin to grow this far from the middle.
constexpr float kGrowthReach = 190;

// Badge and slot are built in the same spot, so one of them is meant to show at a time; the tap
// area comes last and covers both. The item starts inactive, as it has no badge to show yet. Both
// pictures are scaled by 102 / 210, about 0.49.
BadgeUserInfo& BuildItem(Node& content, const ScrollItemScale::Refs& growth) {
    Node& root = content.AddChild("Item", kit::Sized(kItemSide, kItemSide));
    root.SetActive(false);
    root.Add<ScrollItemScale>(growth);
    return root.Add<BadgeUserInfo>({.badge = &BuildBadge(root, {}, kItemSide / kBadgeSide),
                                    .slot = BuildBadgeSlot(root, {}, kItemSide / kBadgeSide),
                                    .button = &kit::TapArea(root)});
}

}  // namespace

BadgeStripParts BuildBadgeStrip(Node& parent, const Placement& at) {
    Node& root = parent.AddChild("BadgeStrip", at);
    root.Add<Mask>();
    kit::Glow(root, kit::Sized(420, 260), kit::kGold.WithAlpha(0.35F));
    Node& content = root.AddChild("Content", kit::Sized(0, kItemSide));
    // The content begins with no width, and the layout widens it to fit its items.
    auto& layout = content.Add<LayoutGroup>({.spacing = kSpacing, .fitsContent = true});
    // Unrestricted, so that the first and the last of a few badges can stand in the middle too.
    auto& view = root.Add<ScrollView>({.content = &content,
                                       .axis = Axis::Horizontal,
                                       .movement = ScrollView::Movement::Unrestricted,
                                       .wheelStep = kItemSide + kSpacing});
    auto& wrapping = root.Add<InfiniteScroll>({.scrollView = &view, .horizontalLayoutGroup = &layout});
    auto& scroller = root.Add<ScrollerFocus>({.scrollView = &view, .infiniteScrollRect = &wrapping});
    scroller.SetEnabled(false);

    // The two markers hang on the root and not on the content, so they stay still while items pass
    // between them.
    const ScrollItemScale::Refs growth{.leftBorder = &root.AddChild("Left", place::Centre({-kGrowthReach, 0}, {})),
                                       .rightBorder = &root.AddChild("Right", place::Centre({kGrowthReach, 0}, {}))};
    // One item for each logo position, so there is room for every kind of badge; those without one
    // stay inactive.
    std::vector<BadgeUserInfo*> items(BadgeConfig::LogoPositions().size());
    for (BadgeUserInfo*& item : items) item = &BuildItem(content, growth);
    return {root, &scroller, &root.Add<BadgeStrip>({.userInfoBadges = std::move(items), .scroller = &scroller})};
}

}  // namespace orvenda
