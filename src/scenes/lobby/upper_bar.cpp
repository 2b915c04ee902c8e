// The bar with the player, the chips and the ways to more of them; also the owner of the reward chests.
#include "lobby/upper_panel.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "scenes/store/reward_popup.hpp"
#include "store/menu_add_resources_manager.hpp"

namespace orvenda {
namespace {

constexpr float kPillHeight = 64;

/// The player's portrait, level and experience in one of the two looks.
struct Look {
    Node& root;
    Image* picture;
    Text* level;
    Slider* experience;
    Node* experienceFill;
};

// Called twice with the same parent, so the two looks lie exactly over each other and just one
// should be active at a time.
Look BuildLook(Node& parent, bool isVip) {
    Node& root = parent.AddChild(isVip ? "Vip" : "Plain");
    const auto avatar = kit::Avatar(root, "Avatar", place::Around(anchor::kLeft, {78, -18}, {124, 124}));
    avatar.vipFrame->GetNode().SetActive(isVip);
    AddNewYearHat(avatar.root, place::Around(anchor::kTopRight, {-16, -12}, {78, 68}), -28);
    const auto bar = kit::Bar(root, "Experience", place::At(anchor::kLeft, {206, -22}, {244, 32}),
                              isVip ? kit::BarColor::Brass : kit::BarColor::Green);
    Text& level = kit::LevelStar(root, "Star", place::Around(anchor::kLeft, {188, -14}, {84, 84}));
    // The plain look starts active and the VIP one hidden. Both roots leave in UpperBarParts, so
    // the look can change without being built anew.
    root.SetActive(!isVip);
    return {root, avatar.picture, &level, bar.slider, &bar.fill->GetNode()};
}

struct Counter {
    Node* chip;
    Text* amount;
    Button* buy;
};

// Builds a slot of `width` by 96 with the pill at its left. A counter for sale gives up 20 units
// at the right, so 330 leaves a pill of 310, while the green one keeps its full 236 and returns a
// null `buy`.
Counter BuildCounter(Node& row, std::string name, kit::Chip chip, float width) {
    const bool isForSale = chip != kit::Chip::Green;
    Node& slot = row.AddChild(std::move(name), kit::Sized(width, 96));
    const auto pill =
        kit::ChipPill(slot, "Pill", place::At(anchor::kLeft, {}, {width - (isForSale ? 20 : 0), kPillHeight}), chip);
    pill.amount->SetNumber(0);
    Counter counter{&pill.chip->GetNode(), pill.amount, nullptr};
    // Switches off the image but not its node: the node still carries the bouncing chip and is
    // handed out as the red collect point.
    if (chip == kit::Chip::Red) {
        pill.chip->SetEnabled(false);
        kit::BouncingRedChip(*counter.chip, "Bouncing", place::Centre({}, counter.chip->Size()));
    }
    if (isForSale) {
        // The insets keep the number clear of the chip, 64 + 4 = 68, and of the buy button, 54.
        pill.amount->GetNode().Place(place::Fill({kPillHeight + 4, 2, 54, 2}));
        const auto buy = kit::RoundButton(slot, "Buy", place::Around(anchor::kRight, {-36, -1}, {72, 72}), "plus",
                                          kit::Tone::Positive);
        // The whole counter answers to a finger.
        buy.root.AddChild("Reach", place::At(anchor::kRight, {}, slot.Size())).Add<Hit_Zone>();
        counter.buy = buy.button;
    }
    return counter;
}

struct Shortcuts {
    Button* vip;
    Button* freeChips;
    Button* store;
    Button* settings;
};

Shortcuts BuildShortcuts(Node& bar) {
    Node& row = kit::Row(bar, "Shortcuts", place::At(anchor::kRight, {-24, 0}, {460, 104}), 14, anchor::kRight);
    const auto shortcut = [&row](std::string name, std::string_view art) {
        return kit::ArtButton(row, std::move(name), kit::Sized(102, 102), art).button;
    };
    // The order of these calls is the order in the row, with the gear last. Three pictures of 102
    // and three gaps of 14 take 348 of the row's 460 units.
    Button* vip = shortcut("ToVip", "kit/pick_vip");
    Button* freeChips = shortcut("ToFreeChips", "kit/pick_free_chips");
    Button* store = shortcut("ToStore", "kit/pick_store");
    return {vip, freeChips, store, kit::RoundButton(row, "ToSettings", kit::kRoundButtonSize, "gear").button};
}

}  // namespace

// Builds from back to front, since later children lie on top: shadow, wood, then the items. The
// counters must exist before the panel and the rewards manager, which both take their nodes.
UpperBarParts BuildUpperBar(LobbyScene& lobby) {
    const auto layer = kit::Screen(lobby.overlays, "UpperBar", kit::order::kUpperBar);
    layer.root.Place(place::TopBand(kUpperBarHeight));
    // The bar stays unseen until its canvas is enabled; UpperPanel and the caller both get that
    // canvas.
    layer.canvas->SetEnabled(false);
    Image& line = kit::Plate(layer.root, "Line", place::BottomBand(40, -32), "kit/bar_shadow");
    // Takes the touches that fall between the buttons, so that they don't go through to what lies
    // beneath the bar. The items come later and so get theirs first.
    kit::Plate(layer.root, "Wood", place::Fill({0, 0, 0, -10}), "kit/top_bar").raycastTarget = true;
    Node& bar = layer.root.AddChild("Items", place::Fill({0, 0, 0, 10}));

    const auto player = kit::ArtButton(bar, "Player", place::At(anchor::kLeft, {14, 0}, {460, 112}), "");
    const Look plain = BuildLook(player.content, false);
    const Look vip = BuildLook(player.content, true);
    // One name serves both looks, so it hangs beside them and stays when they are switched.
    Text& name = kit::Label(player.content, "Name", place::At(anchor::kLeft, {236, 22}, {224, 44}),
                            kit::type::kBody.Size(34).Bold().Left().OneLine());

    // The widths 330 + 286 + 236 and two gaps of 26 make 904, which must stay within the row's
    // 920.
    Node& counters = kit::Row(bar, "Counters", place::Centre({0, 0}, {920, 96}), 26);
    const Counter red = BuildCounter(counters, "RedChips", kit::Chip::Red, 330);
    const Counter gold = BuildCounter(counters, "GoldChips", kit::Chip::Gold, 286);
    const Counter green = BuildCounter(counters, "GreenChips", kit::Chip::Green, 236);

    const Shortcuts shortcuts = BuildShortcuts(bar);

    layer.root.Add<UpperPanel>({.canvas = layer.canvas,
                                .canvasGroup = layer.group,
                                .redChipsRectTransform = red.chip,
                                .yellowChipsRectTransform = gold.chip,
                                .greenChipsRectTransform = green.chip,
                                .xpFillbarRectTransform = plain.experienceFill,
                                .line = &line,
                                .xpSliderRegular = plain.experience,
                                .xpSliderVip = vip.experience,
                                .levelTextRegular = plain.level,
                                .levelTextVip = vip.level});
    // BuildRewardPopup is passed as a function, not called, so no pop-up is made here. The collect
    // points and texts are those of the counters above.
    kit::Screen(lobby.overlays, "Rewards", kit::order::kRewards)
        .root.Add<MenuAddResourcesManager>({.popupTemplate = BuildRewardPopup,
                                            .redCollectPoint = red.chip,
                                            .greenCollectPoint = green.chip,
                                            .yellowCollectPoint = gold.chip,
                                            .redChipsText = red.amount,
                                            .greenChipsText = green.amount,
                                            .yellowChipsText = gold.amount});
    return {.canvas = layer.canvas,
            .player = player.button,
            .name = name,
            .plainPicture = plain.picture,
            .vipPicture = vip.picture,
            .plainLook = plain.root,
            .vipLook = vip.root,
            .plainColor = kit::kCream,
            .vipColor = kit::kGold,
            .buyRed = red.buy,
            .buyGold = gold.buy,
            .toStore = shortcuts.store,
            .toVip = shortcuts.vip,
            .toFreeChips = shortcuts.freeChips,
            .toSettings = shortcuts.settings};
}

}  // namespace orvenda
