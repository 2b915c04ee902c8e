// The screen on which a video earns red chips.
#include "foundation/audio/on_button_click_play_sound.hpp"
#include "localisation/binders/reward_binders.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "scenes/store/pack_tile.hpp"
#include "scenes/store/store_screens.hpp"
#include "store/free_chips_menu.hpp"
#include "store/free_chips_video_button.hpp"

namespace orvenda {
namespace {

constexpr Vec2 kOfferSize{1160, 600};
constexpr float kOpenStickAngle = 15;

// Draws the board with its stick open and the play sign showing, and hands over the pieces that
// `FreeChipsVideoButton` changes later.
FreeChipsVideoButton::Refs BuildClapperboard(Node& parent, Vec2 position) {
    kit::Glow(parent, place::Centre(position, {620, 520}), kit::kGold.WithAlpha(0.25F));
    // Set 60 below the glow's middle, which leaves room above the slate for the raised stick.
    Node& board = parent.AddChild("Clapperboard", place::Centre(position + Vec2{0, -60}, {340, 250}));
    // The stick's lower left corner is its pivot and sits at the board's top left corner, so a
    // rotation swings it like a hinge. At 15 degrees the far end of its 336 units is about 87
    // higher than the hinge.
    Image& stick =
        kit::Plate(board, "Stick", {anchor::kTopLeft, anchor::kTopLeft, anchor::kBottomLeft, {0, -2}, {336, 50}},
                   "store/clapper_stick");
    stick.GetNode().rotation = kOpenStickAngle;
    Image& slate = kit::Plate(board, "Slate", place::Fill(), "store/clapper_board");
    Image& play = kit::Plate(board, "Play", place::Centre({-2, -22}, {140, 140}), "store/clapper_play");
    // Shares its centre with the play sign, so the two would overlap. The time therefore starts
    // disabled.
    Text& time = kit::Label(board, "Timer", place::Centre({-2, -22}, {290, 100}), kit::type::kNumber.Size(72));
    time.SetEnabled(false);
    return {.stick = &stick.GetNode(),
            .board = &board,
            .timer = &time.GetNode(),
            .textTimer = &time,
            .imageStick = &stick,
            .imageBoard = &slate,
            .imageTriangle = &play,
            .fadeColor = Color::Hex(0x8A8A8A)};
}

struct Offer {
    Node& root;
    Text* caption;
    Text* amount;
};

/// A card whose left half is left for the way to earn the chips that its right half shows.
Offer BuildOffer(Node& parent, std::string name) {
    Node& root = parent.AddChild(std::move(name), place::Centre({}, kOfferSize));
    kit::Shadow(root);
    kit::Plate(root, "Cloth", place::Fill(), "store/tile_green");
    kit::Rays(root, place::Centre({300, 30}, {480, 480}), kit::kGold.WithAlpha(0.4F));
    kit::Artwork(root, "Chips", place::Centre({300, 30}, {384, 304}), "store/pack_red_3");
    kit::Icon(root, "Arrow", place::Centre({24, 10}, {96, 96}), "right", kit::kGold);
    // The caption stands at x = -270, and both callers put their own way to earn the chips at the
    // same x, above it.
    Text& caption = GoldTag(root, place::Centre({-270, -212}, {420, 84}));
    caption.style.size = 46;
    const kit::Style style = kit::type::kNumber.Size(84).Tint(kit::kGold);
    const auto amount = kit::ChipAmount(root, "Reward", place::Centre({300, -200}, {460, 88}), kit::Chip::Red, style);
    return {root, &caption, amount.amount};
}

}  // namespace

// Builds two offers in the same place, one for inviting a friend and one for the video. Both roots
// go to `FreeChipsMenu`, along with the texts for their rewards.
Node& BuildFreeChips(LobbyScene& lobby) {
    const MenuElementParts screen = MenuElement(lobby, "FreeChips");
    Node& offers = screen.body.AddChild("Offers", place::Centre({0, -56}, kOfferSize));

    const Offer invitation = BuildOffer(offers, "Friend");
    const auto invite = kit::RoundButton(invitation.root, "Invite", place::Centre({-270, 20}, {200, 200}), "plus");

    const Offer video = BuildOffer(offers, "Video");
    // Here the components go on the card's root, so the whole card acts as the button. The other
    // offer has a round button of its own instead.
    video.root.Add<Hit_Zone>();
    video.root.Add<OnButtonClickPlaySound>();
    video.root.Add<FreeChipsVideoButton>(BuildClapperboard(video.root, {-270, 32}));

    // Built after the offers so that the ribbon lies over their top edge.
    const auto title = kit::RibbonBanner(offers, "Title", place::Around(anchor::kTop, {0, 22}, {760, 132}));
    screen.root.Add<Localization_FreeChips>(
        {.txt_title = title.caption, .txt_video = video.caption, .txt_friend = invitation.caption});
    screen.root.Add<FreeChipsMenu>({.buttonFriend = invite.button,
                                    .friendPlusRect = &invite.icon->GetNode(),
                                    .friendGameobject = &invitation.root,
                                    .videoGameobject = &video.root,
                                    .textVideoChips = video.amount,
                                    .textInviteChips = invitation.amount});
    return screen.root;
}

}  // namespace orvenda
