/*
 * Assembles the chest pop-up as a node tree and hands its working parts to one
 * MenuAddResourcesPopup. The root holds the dimmer and the panel, and the panel holds the chest,
 * the stars, the chip piles, the banner and the claim button. The component is added last, since
 * it takes pointers to what was built before it.
 */
#include "scenes/store/reward_popup.hpp"

#include "localisation/binders/reward_binders.hpp"
#include "localisation/language_manager.hpp"
#include "localisation/translated.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/store/chest.hpp"
#include "store/menu_add_resources_popup.hpp"

namespace orvenda {
namespace {

/// The panel stands open at less than its full scale; this makes up for that.
constexpr float kZoom = 1 / MenuAddResourcesPopup::kPanelScale;
// The rays, the glow and the chest share this point, so they stay concentric when it moves. The
// chips' source in BuildPile is a separate value, 30 lower.
constexpr Vec2 kChestPosition{0, -190};

ChipPile* BuildPile(Node& panel, std::string name, kit::Chip chip) {
    return &BuildChipPile(panel, std::move(name),
                          {.chip = chip, .source = {0, -220}, .spread = {900, 680}, .chipSize = 124, .labelSize = 120});
}

}  // namespace

MenuAddResourcesPopup& BuildRewardPopup(Node& parent) {
    Node& root = parent.AddChild("RewardPopup");
    Image& dimmer = kit::Dimmer(root);
    Node& panel = root.AddChild("Panel", place::Centre({0, -20}, {1500, 1400}));
    kit::Plate(panel, "Shade", place::Centre({}, {3000, 2300}), "kit/glow", kit::kDeepFelt);
    kit::Rays(panel, place::Centre(kChestPosition, {1500, 1500}));
    kit::Glow(panel, place::Centre(kChestPosition, {1200, 1100}));
    ParticleSystem& stars = kit::Sparkles(panel, "Stars", place::Centre({}, {1300, 1000}), 14);
    // Showing the panel must not start the stars; the pop-up component gets the system instead.
    stars.setup.playsOnEnable = false;
    stars.setup.size = {36, 84};
    // At kPanelScale the zoom cancels out, which leaves the chest at 1.1 times its size.
    const ChestParts chest = BuildChest(panel, kChestPosition, kZoom * 1.1F);

    // The zoom goes on the ribbon inside, so the banner's own scale stays at its default for the
    // component that receives it as ribbonRect.
    Node& banner = panel.AddChild("Banner", place::Centre({0, 550}, {}));
    const auto ribbon = kit::RibbonBanner(banner, "Ribbon", place::Centre({}, {760, 136}));
    ribbon.root.SetScale(kZoom);
    root.Add<Localization_Congrats>({.txt_congr = ribbon.caption});

    const auto claim = kit::PrimaryButton(panel, "Claim", place::Centre({0, -650}, {380, 108}));
    claim.root.SetScale(kZoom);
    Translated(*claim.label, LanguageManager::Badges_ClaimButton);
    // A tap on the chest itself opens it too.
    claim.root.AddChild("Reach", place::Centre({0, 270}, {480, 440})).Add<Hit_Zone>();

    // Braced initialisers run in order, so the piles become children as Red, Green, Gold, after
    // everything above.
    return root.Add<MenuAddResourcesPopup>({.redChips = BuildPile(panel, "Red", kit::Chip::Red),
                                            .greenChips = BuildPile(panel, "Green", kit::Chip::Green),
                                            .yellowChips = BuildPile(panel, "Gold", kit::Chip::Gold),
                                            .getRewardButton = claim.button,
                                            .backgroundRawImage = &dimmer,
                                            .chestPanelRect = &panel,
                                            .ribbonRect = &banner,
                                            .starParticleSystem = &stars,
                                            .chestParticleSystem = chest.burst,
                                            .chestAnimation = chest.animation});
}

}  // namespace orvenda
