// A card with the player's new level on its front, and a chest on its back.
#include "store/level_up_pop_up.hpp"

#include "localisation/binders/reward_binders.hpp"
#include "localisation/language_manager.hpp"
#include "localisation/translated.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "scenes/rewards/reward_chest.hpp"
#include "scenes/rewards/reward_screens.hpp"

namespace orvenda {
namespace {

// Both cards and the shine use this, so that the cards lie exactly over each other.
constexpr Placement kCard = place::Centre({0, -10}, {860, 700});
constexpr Vec2 kAvatarPosition{0, 96};
constexpr Vec2 kStarPosition{0, -78};
constexpr Vec2 kChestPosition{0, -110};

/// `size` is what it shows at `scale`.
Node& BuildStar(Node& card, Vec2 position, float size, float scale, std::string_view art) {
    // Nothing here sets the scale. A star to be seen 100 wide at a scale of 0.5, for example, is
    // built 200 wide.
    return kit::Plate(card, "Star", place::Centre(position, Vec2{size, size} / scale), art).GetNode();
}

struct Stars {
    std::vector<Node*> rects;  ///< The main star, then the small ones.
    Text& level;
};

Stars BuildStars(Node& card) {
    std::vector<Node*> rects;
    struct Small {
        Vec2 offset;
        float size;
        float degrees;
    };
    // LevelUpPopUp gets a bare list of nodes, so the main star must go in first.
    rects.push_back(&BuildStar(card, kStarPosition, 230, LevelUpPopUp::mainStarSize, "store/level_up_star"));
    // Three pairs, the left star of a pair first, shrinking from 112 to 62 as they go outwards.
    for (const Small& small : {Small{{168, -26}, 112, 14}, Small{{268, 10}, 86, 28}, Small{{332, 74}, 62, 42}}) {
        for (const float side : {-1.F, 1.F}) {
            // The side flips x alone: the first pair's {168, -26} gives {-168, -104} and {168,
            // -104}. The turn below changes sign with it, so the two stars mirror each other.
            const Vec2 position = kStarPosition + small.offset * Vec2{side, 1};
            Node& star = BuildStar(card, position, small.size, LevelUpPopUp::secondStarSize, "results/star");
            star.rotation = side * small.degrees;
            rects.push_back(&star);
        }
    }
    // Comes after the stars to lie over them, and hangs on the card, so that a star's scale
    // doesn't reach the number.
    Text& level = kit::Label(card, "Level", place::Centre(kStarPosition + Vec2{0, -6}, {220, 220}),
                             kit::type::kNumber.Size(168).Tint(kWhite).Outlined(10, Color::Hex(0x6B3A06)));
    return {std::move(rects), level};
}

struct Front {
    Node& card;
    std::array<Ref<Image>, 2> leaves;
    Image* avatar;
    Stars stars;
    Text& reach;
    Button* ok;
    Button* share;
};

Front BuildFront(Node& root) {
    Node& card = kit::RaisedPanel(root, "Front", kCard);
    kit::Glow(card, place::Centre(kAvatarPosition + Vec2{0, -40}, {760, 600}));
    const auto leaves = RefsOf<Image, 2>([&](size_t i) -> Image& {
        const float side = i == 0 ? -1 : 1;
        Image& leaf = kit::Plate(card, "Laurel", place::Centre(kAvatarPosition + Vec2{side * 146, -14}, {220, 350}),
                                 "store/level_up_laurel");
        // The art serves as the left leaf as it is, with a scale of 1, and is mirrored with -1 for
        // the right one.
        leaf.GetNode().scale.x = -side;
        leaf.fill = Image::Fill::FromBottom;
        return leaf;
    });
    Image* avatar = kit::Avatar(card, "Avatar", place::Centre(kAvatarPosition, {290, 290})).picture;
    Stars stars = BuildStars(card);
    Text& reach =
        kit::Label(card, "Reached", place::Centre({0, -236}, {760, 76}), kit::type::kHeading.Size(50).OneLine());

    const auto ok = kit::PrimaryButton(card, "OK", place::Around(anchor::kBottom, {0, 6}, {340, 108}));
    // Set directly, and so the same in whatever language, unlike the label of Share below.
    ok.label->SetText("OK");
    const auto share =
        kit::TextButton(card, "Share", kit::Tone::Blue, place::Around(anchor::kBottom, {0, -110}, {300, 92}), "share");
    Translated(*share.label, LanguageManager::End_Share);
    return {card, leaves, avatar, std::move(stars), reach, ok.button, share.button};
}

struct Back {
    Node& card;
    Button& chestButton;
    ChestController& chest;
};

Back BuildBack(Node& root) {
    Node& card = kit::RaisedPanel(root, "Back", kCard);
    kit::Rays(card, place::Centre({0, -20}, {640, 640}));
    kit::Glow(card, place::Centre({0, -50}, {780, 600}));
    // This tap area of 480x440 is a little larger than the chest's own 440x400. It hangs on the
    // card but the chest on the root, so moving or scaling the card doesn't carry the chest along.
    Button& chestButton = kit::TapArea(card.AddChild("OpenChest", place::Centre(kChestPosition, {480, 440})));
    return {card, chestButton, BuildRewardChest(root, kChestPosition)};
}

}  // namespace

LevelUpPopUp& BuildLevelUpPopUp(LobbyScene& lobby) {
    const auto screen = kit::Screen(lobby.overlays, "LevelUp", kit::order::kRewards);
    Node& root = screen.root;
    // Switched off before its parts are added, so nothing of it shows until the root is activated.
    root.SetActive(false);
    kit::WaitsForArt(root, {"results", "store"});
    Image& backdrop = kit::Dimmer(root);
    // The upper bar is raised to be seen, not to be used.
    kit::Screen(root, "Shield", kit::order::kFlights)
        .root.AddChild("Bar", place::TopBand(kUpperBarHeight))
        .Add<Hit_Zone>();

    Node& shine = root.AddChild("Shine", kCard);
    kit::Rays(shine, place::Centre({}, {1900, 1900}));
    kit::Glow(shine, place::Centre({}, {1600, 1400}));
    kit::Sparkles(shine, "Sparkles", place::Centre({}, {1500, 960}), 22);
    // Not const, as its list of stars is moved into the pop-up below. It is built before the back,
    // which therefore lies over it.
    Front front = BuildFront(root);
    const Back back = BuildBack(root);

    const auto ribbon = kit::RibbonBanner(root, "Title", place::Centre({0, 340}, {800, 140}));
    root.Add<Localization_LevelUp>({.txt_title = ribbon.caption});
    // avatarRect is the whole front card and chestBackgroundRect the whole back card, so what is
    // done to them also reaches the buttons and pictures on them.
    return root.Add<LevelUpPopUp>({.canvasGroup = screen.group,
                                   .levelText = front.stars.level,
                                   .reachText = front.reach,
                                   .starsRects = std::move(front.stars.rects),
                                   .avatarRect = front.card,
                                   .avatarImage = front.avatar,
                                   .chestBackgroundRect = back.card,
                                   .shineRect = shine,
                                   .leafImages = front.leaves,
                                   .chest = back.chest,
                                   .chestButton = back.chestButton,
                                   .okButton = front.ok,
                                   .facebookButton = front.share,
                                   .ribbon = ribbon.controller,
                                   .backdrop = backdrop});
}

}  // namespace orvenda
