#include "scenes/badges/badge_popup.hpp"

#include "localisation/binders/reward_binders.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/rewards/reward_chest.hpp"
#include "tournaments/badges/badge_popup.hpp"

namespace orvenda {
namespace {

constexpr Vec2 kShieldPosition{-215, 26};

/// A shield with the number of new badges on it.
void BuildShield(Node& panel, BadgePopup::Refs& refs) {
    refs.shineImage = &kit::Rays(panel, place::Centre(kShieldPosition, {620, 620}), kit::kGold);
    Image& shield = kit::Plate(panel, "Shield", place::Centre(kShieldPosition, {285, 315}), "badges/shield_4");
    refs.badgeParentImage = &shield;
    Node& root = shield.GetNode();
    refs.rewardsCountText = &kit::Label(root, "Count", place::Centre({0, 40}, {200, 190}),
                                        kit::type::kNumber.Size(150).Tint(kit::kGold).Outlined(5));
    kit::Plate(root, "Tails", place::Centre({0, -102}, {368, 84}), "badges/ribbon_back_yellow");
    Node& ribbon =
        kit::Plate(root, "Ribbon", place::Centre({0, -84}, {280, 84}), "badges/ribbon_front_yellow").GetNode();
    refs.badgesText =
        &kit::Label(ribbon, "Badges", place::Centre({0, 6}, {230, 56}), kit::type::kHeading.Size(40).Inked().OneLine());
}

void BuildButtons(Node& panel, BadgePopup::Refs& refs) {
    Node& row = kit::Row(panel, "Buttons", place::BottomBand(110, 56), 36);
    const auto viewAll = kit::QuietButton(row, "ViewAll");
    const auto claim = kit::PrimaryButton(row, "Claim", kit::Sized(480, 100));
    row.Add<Localization_BadgeLevelUp>({.viewAllText = viewAll.label});
    refs.buttonsCanvasGroup = &row.Add<CanvasGroup>();
    refs.viewAllButton = viewAll.button;
    refs.okButton = claim.button;
    refs.buttonText = claim.label;
}

BadgePopup& BuildPopup(Node& parent) {
    Node& root = parent.AddChild("BadgePopup");
    // Under another pop-up it may outlast the background.
    root.Add<Hit_Zone>();
    // The background clears before the pop-up has faded away; this shade goes with the pop-up, so that it never stands
    // undimmed over the screen that opens beneath it.
    kit::Dimmer(root, "Shade");
    Node& panel = kit::RaisedPanel(root, "Panel", place::Centre({0, -50}, {1160, 820}));
    BadgePopup::Refs refs{.canvasGroup = &root.Add<CanvasGroup>()};

    kit::Glow(panel, place::Centre({0, 20}, {1100, 620}), kit::kGold.WithAlpha(0.3F));
    BuildShield(panel, refs);
    refs.chest = &BuildRewardChest(panel, {225, 66}, 1);
    kit::Sparkles(panel, "Sparkles", place::Centre({0, 30}, {900, 360}));
    refs.workedHardText =
        &kit::Label(panel, "WorkedHard", place::TopBand(76, 104, 60), kit::type::kHeading.Size(46).OneLine());
    refs.description = &kit::Label(panel, "Description", place::BottomBand(56, 180, 60), kit::type::kBody.OneLine());
    BuildButtons(panel, refs);

    const auto ribbon = kit::RibbonBanner(panel, "Ribbon", place::Around(anchor::kTop, {0, -6}, {760, 136}));
    refs.ribbon = ribbon.controller;
    refs.congratulationsText = ribbon.caption;
    return root.Add<BadgePopup>(refs);
}

}  // namespace

void BuildBadgePopups(Node& overlays) {
    Node& layer = kit::Screen(overlays, "BadgeRewards", kit::order::kRewards).root;
    Image& background = kit::Dimmer(layer, "Backdrop", kit::kShade.WithAlpha(0));
    background.GetNode().SetActive(false);
    layer.AddChild("Popups").Add<BadgePopupManager>({.popupTemplate = BuildPopup, .backgroundImage = &background});
}

}  // namespace orvenda
