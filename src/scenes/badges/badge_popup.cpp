/*
 * Builds the layer that announces new badges: a backdrop, and a manager that receives BuildPopup
 * as its template. No pop-up exists until that template is called. BuildPopup then puts together
 * the shield, the chest, the texts and the buttons, and passes references to them on to
 * BadgePopup, which has to fill them in. Pieces made earlier lie behind those made later, so the
 * order of the calls matters.
 */
#include "scenes/badges/badge_popup.hpp"

#include "localisation/binders/reward_binders.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/rewards/reward_chest.hpp"
#include "tournaments/badges/badge_popup.hpp"

namespace orvenda {
namespace {

// Shared by the rays and the shield, so that the rays stay centred behind it.
constexpr Vec2 kShieldPosition{-215, 26};

// References into the pop-up's node tree, gathered for BadgePopup; the struct owns none of them.
struct ShieldParts {
    Image& shine;
    Image& shield;
    Text& count;
    Text& badges;
};

/// A shield with the number of new badges on it.
ShieldParts BuildShield(Node& panel) {
    // The rays come before the shield so as to lie behind it; at 620 a side they reach well past
    // its 285 by 315.
    Image& shine = kit::Rays(panel, place::Centre(kShieldPosition, {620, 620}), kit::kGold);
    Image& shield = kit::Plate(panel, "Shield", place::Centre(kShieldPosition, {285, 315}), "badges/shield_4");
    Node& root = shield.GetNode();
    Text& count = kit::Label(root, "Count", place::Centre({0, 40}, {200, 190}),
                             kit::type::kNumber.Size(150).Tint(kit::kGold).Outlined(5));
    // The tails come before the ribbon and 18 units lower. They are 368 wide against its 280, so
    // 44 units show at each end.
    kit::Plate(root, "Tails", place::Centre({0, -102}, {368, 84}), "badges/ribbon_back_yellow");
    Node& ribbon =
        kit::Plate(root, "Ribbon", place::Centre({0, -84}, {280, 84}), "badges/ribbon_front_yellow").GetNode();
    Text& badges =
        kit::Label(ribbon, "Badges", place::Centre({0, 6}, {230, 56}), kit::type::kHeading.Size(40).Inked().OneLine());
    return {shine, shield, count, badges};
}

// One group for the whole row, so that both buttons can be faded together.
struct ButtonRow {
    CanvasGroup& group;
    kit::ButtonParts viewAll, claim;
};

ButtonRow BuildButtons(Node& panel) {
    Node& row = kit::Row(panel, "Buttons", place::BottomBand(110, 56), 36);
    const auto viewAll = kit::QuietButton(row, "ViewAll");
    const auto claim = kit::PrimaryButton(row, "Claim", kit::Sized(480, 100));
    // Only the label of ViewAll is handed to the localisation here. The label of Claim goes back
    // to the caller, which gives it to BadgePopup as buttonText.
    row.Add<Localization_BadgeLevelUp>({.viewAllText = viewAll.label});
    return {row.Add<CanvasGroup>(), viewAll, claim};
}

BadgePopup& BuildPopup(Node& parent) {
    Node& root = parent.AddChild("BadgePopup");
    // Under another pop-up it may outlast the background.
    root.Add<Hit_Zone>();
    // The background clears before the pop-up has faded away; this shade takes over from it and goes with the pop-up,
    // so that it never stands undimmed over the screen that opens beneath it.
    Image& shade = kit::Dimmer(root, "Shade", kit::kShade.WithAlpha(0));
    Node& panel = kit::RaisedPanel(root, "Panel", place::Centre({0, -50}, {1160, 820}));
    // On the root, not on the panel, so that the shade fades along with the panel.
    CanvasGroup& group = root.Add<CanvasGroup>();

    // First in the panel, so that the glow lies behind the shield, the chest and the texts.
    kit::Glow(panel, place::Centre({0, 20}, {1100, 620}), kit::kGold.WithAlpha(0.3F));
    const ShieldParts shield = BuildShield(panel);
    ChestController& chest = BuildRewardChest(panel, {225, 66}, 1);
    kit::Sparkles(panel, "Sparkles", place::Centre({0, 30}, {900, 360}));
    Text& workedHard =
        kit::Label(panel, "WorkedHard", place::TopBand(76, 104, 60), kit::type::kHeading.Size(46).OneLine());
    Text& description = kit::Label(panel, "Description", place::BottomBand(56, 180, 60), kit::type::kBody.OneLine());
    const ButtonRow buttons = BuildButtons(panel);
    kit::WaitsForArt(root, {"badges", "store"});

    // Made last, so that the banner lies over the rest of the panel.
    const auto ribbon = kit::RibbonBanner(panel, "Ribbon", place::Around(anchor::kTop, {0, -6}, {760, 136}));
    // What BadgePopup calls okButton is the Claim button of the row. It gets two groups: one for
    // the buttons alone, one for the whole pop-up.
    return root.Add<BadgePopup>({.rewardsCountText = shield.count,
                                 .description = description,
                                 .workedHardText = workedHard,
                                 .buttonText = buttons.claim.label,
                                 .congratulationsText = ribbon.caption,
                                 .badgesText = shield.badges,
                                 .ribbon = ribbon.controller,
                                 .chest = chest,
                                 .badgeParentImage = shield.shield,
                                 .shineImage = shield.shine,
                                 .okButton = buttons.claim.button,
                                 .viewAllButton = buttons.viewAll.button,
                                 .buttonsCanvasGroup = buttons.group,
                                 .canvasGroup = group,
                                 .shadeImage = shade});
}

}  // namespace

void BuildBadgePopups(Node& overlays) {
    Node& layer = kit::Screen(overlays, "BadgeRewards", kit::order::kRewards).root;
    // Made before the Popups node, so that it lies behind the pop-ups there. It starts both clear
    // and inactive, so whoever shows it must switch it on as well as raise its alpha.
    Image& background = kit::Dimmer(layer, "Backdrop", kit::kShade.WithAlpha(0));
    background.GetNode().SetActive(false);
    layer.AddChild("Popups").Add<BadgePopupManager>({.popupTemplate = BuildPopup, .backgroundImage = &background});
}

}  // namespace orvenda
