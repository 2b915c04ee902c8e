/*
 * Builds the picture of a badge, or of the empty slot for one, at a given size. Both take an outer
 * node whose box has the final size, and inside it a full-size node that is scaled down, in which
 * the pieces are placed. The art comes from one BadgeArt per run, which the badge and the slot are
 * handed alike.
 */
#include "scenes/badges/badge_picture.hpp"

#include <cctype>

#include "engine/run_state.hpp"
#include "scenes/kit/kit.hpp"

namespace orvenda {
namespace {

constexpr Placement kShield = kit::Sized(190, 210);
constexpr float kRibbonY = -56;

/// "godOfMars" has "badges/emblem_god_of_mars".
std::string EmblemArt(std::string_view id) {
    std::string art = "badges/emblem_";
    for (const char letter : id) {
        // An underscore goes before each capital, the first letter included, so an id should begin
        // in lower case: "Mars" would give "badges/emblem__mars".
        if (std::isupper(letter)) art += '_';
        art += static_cast<char>(std::tolower(letter));
    }
    return art;
}

struct BadgeArt : BadgeConfig {
    BadgeArt() {
        ribbonBackYellow = Art("badges/ribbon_back_yellow");
        ribbonBackRed = Art("badges/ribbon_back_red");
        ribbonFrontYellow = Art("badges/ribbon_front_yellow");
        ribbonFrontRed = Art("badges/ribbon_front_red");
        // Files count from 1 and the array from 0, so shields[0] is "badges/shield_1";
        // "badges/shield_0" is the empty slot's.
        for (size_t i = 0; i < shields.size(); ++i) shields[i] = Art("badges/shield_" + std::to_string(i + 1));
        // Each logo type is stored under its own id, so a new type needs an emblem file named as
        // EmblemArt spells it.
        for (const LogoPosition& logo : LogoPositions()) {
            icons.push_back({std::string{logo.type}, Art(EmblemArt(logo.type))});
        }
        // The emblems have their own colours, which the humbler shields only warm a little.
        colors = {Color::Hex(0xF2DFC4), Color::Hex(0xFFF1DE), kWhite, kWhite, kWhite};
    }
};

// The box stays 210 wide and only the scale changes, so pieces keep the same coordinates at each
// size.
Node& BuildSized(Node& root, float size) {
    Node& art = root.AddChild("Art", kit::Sized(kBadgeSide, kBadgeSide));
    art.SetScale(size);
    return art;
}

// The box is multiplied out here instead of scaled: a size of 0.78 gives 163.8 units a side.
Node& BuildRoot(Node& parent, std::string name, Vec2 position, float size) {
    return parent.AddChild(std::move(name), place::Centre(position, Vec2{kBadgeSide, kBadgeSide} * size));
}

}  // namespace

Badge& BuildBadge(Node& parent, Vec2 position, float size) {
    Node& root = BuildRoot(parent, "Badge", position, size);
    Node& art = BuildSized(root, size);
    Image& shield = kit::Plate(art, "Shield", kShield, "badges/shield_1");
    Image& ribbonBack =
        kit::Plate(art, "Tails", place::Centre({0, kRibbonY - 11}, {210, 48}), "badges/ribbon_back_red");
    Image& ribbonFront = kit::Plate(art, "Ribbon", place::Centre({0, kRibbonY}, {160, 48}), "badges/ribbon_front_red");
    Image& logo = kit::Plate(art, "Emblem", kit::Sized(0, 0), "");
    // The tails were made after the shield and the ribbon before the emblem. These two moves make
    // the order, from back to front, Tails, Shield, Emblem, Ribbon.
    ribbonBack.GetNode().SetAsFirstSibling();
    ribbonFront.GetNode().SetAsLastSibling();
    return root.Add<Badge>({.badgeConfig = PerRun<BadgeArt>(),
                            .shield = shield,
                            .ribbonBack = ribbonBack,
                            .ribbonFront = ribbonFront,
                            .logo = logo,
                            .stars = RefsOf<Image, kTopBadgeLevel>([&](std::size_t) -> Image& {
                                // Stars are children of the front ribbon, so they move with it.
                                return kit::Plate(ribbonFront.GetNode(), "Star", kit::Sized(26, 26), "badges/star");
                            })});
}

BadgeSlot BuildBadgeSlot(Node& parent, Vec2 position, float size) {
    Node& root = BuildRoot(parent, "Slot", position, size);
    Node& art = BuildSized(root, size);
    kit::Plate(art, "Shield", kShield, "badges/shield_0", Color::Hex(0xB4C8BC, 0.8F));
    return {&PerRun<BadgeArt>(), &root, &kit::Plate(art, "Emblem", kit::Sized(0, 0), "", Color::Hex(0x93A89C, 0.3F))};
}

}  // namespace orvenda
