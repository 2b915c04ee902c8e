/*
 * Builds the window that gives the wheel's prize: a chest with a claim button under it and, over
 * the chest, a discount badge and three piles of chips. A Wheel_PopUP on the root gets these parts
 * and runs them. The wheel's controller and title must exist already, and the caller gets back the
 * ribbon's caption, still without a text.
 */
#include "store/wheel_pop_up.hpp"

#include "localisation/language_manager.hpp"
#include "localisation/translated.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "scenes/rewards/reward_screens.hpp"
#include "scenes/store/chest.hpp"

namespace orvenda {
namespace {

constexpr Vec2 kChestPosition{0, -150};

ChipPile* BuildPile(Node& parent, std::string name, kit::Chip chip) {
    return &BuildChipPile(parent, std::move(name),
                          {.chip = chip, .source = {0, -10}, .spread = {560, 340}, .chipSize = 92, .labelSize = 128});
}

/// Gives the badge's text.
Text& BuildDiscountBadge(Node& parent) {
    Node& badge = parent.AddChild("Discount", place::Centre({}, {250, 250}));
    kit::Glow(badge, kit::Share(2));
    kit::Plate(badge, "Seal", place::Fill(), "store/wheel_discount_badge");
    return kit::Label(badge, "Text", place::Centre({0, 4}, {160, 140}), kit::type::kNumber.Size(112).Outlined(5));
}

}  // namespace

Text& BuildWheelPopUp(LobbyScene& lobby, Wheel_Controller& wheel, Ribbon_Controller& title, Node& collectPoint) {
    // It lies on the wheel's page, so that what is left of it when the page slides back goes with the page, and is not
    // seen over the lobby that comes in.
    Node& root = kit::Screen(lobby.wheelPage, "WheelPopUp", kit::order::kRewards).root;
    Image& dimmer = kit::Dimmer(root);
    // The dimmer and the window are switched off one by one, since the root has to stay active for
    // its component to run.
    dimmer.SetEnabled(false);
    Node& window = root.AddChild("Window", place::Centre({0, -30}, {1000, 900}));
    window.SetActive(false);
    kit::Plate(window, "Shade", place::Centre({}, {2300, 1800}), "kit/glow", kit::kDeepFelt);
    kit::Rays(window, place::Centre(kChestPosition, {1100, 1100}));
    kit::Glow(window, place::Centre(kChestPosition, {860, 780}));
    ParticleSystem& stars = kit::Sparkles(window, "Stars", place::Centre({}, {900, 700}), 14);
    // Activating the window would otherwise start them; the pop-up gets them as psys_star to play
    // when it needs them.
    stars.setup.playsOnEnable = false;
    const ChestParts chest = BuildChest(window, kChestPosition, 1.1F);

    Node& strip = window.AddChild("Strip", place::Centre({0, 362}, {}));
    const auto ribbon = kit::RibbonBanner(strip, "Ribbon", place::Centre({}, {760, 136}));
    // Cancels the strip's scale: with a kStripScale of 2, for example, the ribbon is built at 0.5
    // and shows at 1.
    ribbon.root.SetScale(1 / Wheel_PopUP::kStripScale);

    // The reach below is placed from the button: -430 + 270 = -160, which is over the chest at
    // -150.
    const auto claim = kit::PrimaryButton(window, "Claim", place::Centre({0, -430}, {380, 108}));
    Translated(*claim.label, LanguageManager::Badges_ClaimButton);
    // A tap on the chest itself opens it too.
    claim.root.AddChild("Reach", place::Centre({0, 270}, {480, 440})).Add<Hit_Zone>();

    // Added after the chest, so that the prizes lie over it.
    Node& prizes = window.AddChild("Prizes", place::Centre(kChestPosition, {}));
    Text& discount = BuildDiscountBadge(prizes);
    // Parent() has to be the badge, so the text must stay its direct child. `banner` is the
    // wheel's ribbon, not the one built here.
    root.Add<Wheel_PopUP>(
        {.wheel_controller = &wheel,
         .fade = &dimmer,
         .window_rect = &window,
         .lenta = &strip,
         .banner = &title,
         .chest_anim = chest.animation,
         .psys_star = &stars,
         .psys_chest = chest.burst,
         .getReward = claim.button,
         .chips = {BuildPile(prizes, "Red", kit::Chip::Red), BuildPile(prizes, "Gold", kit::Chip::Gold),
                   BuildPile(prizes, "Green", kit::Chip::Green)},
         .discount_rect = discount.GetNode().Parent(),
         .discount_text = &discount,
         .discount_collect_point = &collectPoint});
    return *ribbon.caption;
}

}  // namespace orvenda
