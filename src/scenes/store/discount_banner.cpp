// The banner that counts a discount down, above the game pick and the cash games.
#include "localisation/binders/store_binders.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "scenes/store/store_screens.hpp"
#include "store/discount_timer.hpp"

namespace orvenda {
namespace {

/// Puts `node`, looking as it did, into a holder that the banner is free to scale and move.
Node* Hold(Node& node, const DiscountTimer::Layout& normal) {
    // `node` must already have a parent: the holder takes a place beside it, and the node then
    // moves inside.
    Node& holder = node.Parent()->AddChild(node.name + "Holder");
    normal.ApplyTo(holder);
    node.SetParent(holder);
    // Cancels the holder's scale, so the node keeps its apparent size: at a normal scale of 0.8
    // the node gets 1.25, and 0.8 * 1.25 = 1. The scale must not be zero.
    node.SetScale(1 / normal.scale);
    // Reads the holder's size, so it has to stay after `ApplyTo`, which lays the holder out.
    node.sizeDelta -= holder.sizeDelta;
    return &holder;
}

}  // namespace

// Besides building the banner, this moves nodes of the two finished screens into holders, so it
// must run after both are built.
void BuildDiscountBanner(LobbyScene& lobby, const GamePickParts& gamePick, const CashGamesParts& cashGames) {
    Node& root = lobby.menuPage.AddChild("DiscountBanner", place::TopBand(140, kUpperBarHeight - 10));
    root.SetScale(0.9F);
    // The binder gives the plate its width, and the figures their places.
    const auto banner = kit::ArtButton(root, "Banner", place::Centre({0, 14}, {640, 112}), "");
    // The banner starts out of use: its button is disabled here and its canvas group is created at
    // 0. `DiscountTimer` receives both.
    banner.button->SetEnabled(false);
    kit::Glow(banner.content, kit::Sized(900, 240), kit::kGold.WithAlpha(0.35F));
    kit::Sparkles(banner.content, "Sparkles", kit::Sized(700, 130), 6);
    Node& timer = kit::Panel(banner.content, "Timer", kit::Sized(216, 54), kit::Material::Pill).GetNode();
    kit::Icon(timer, "Icon", place::At(anchor::kLeft, {16, -3}, {32, 32}), "clock", kit::kGold);
    Text& timerText = kit::Label(timer, "Time", place::Fill({52, 8, 14, 2}), kit::type::kNumber.Size(34));

    Image& plate = kit::Plate(banner.content, "Plate", kit::Sized(427, 96), "kit/title_plate");
    kit::Artwork(plate.GetNode(), "Chips", place::Around(anchor::kLeft, {74, 6}, {190, 150}), "store/pack_red_2");
    const kit::Style style = kit::type::kNumber.Size(54).Tint(kit::kGold);
    Text& caption = kit::Label(plate.GetNode(), "Caption", place::Fill({140, 8, 84, 14}), style.Right());
    // A child of the banner and not of the plate. The binder and the timer both get hold of this
    // text.
    Text& factor = kit::Label(banner.content, "Factor", kit::Sized(44, 80), style);
    // Both languages start with the plate's own sprite.
    root.Add<Localization_CountDownTimer>({.txt_getcoins = &caption,
                                           .MyImageComponent = &plate,
                                           .img_eng = plate.sprite,
                                           .img_rus = plate.sprite,
                                           .Timer = &timer,
                                           .ThreeText = &factor});

    // The timer lives under the overlays, apart from the banner that it controls. The two game
    // tiles share one normal layout, while the list of rooms has its own.
    lobby.overlays.AddChild("DiscountTimer")
        .Add<DiscountTimer>({.canvasGroup = &root.Add<CanvasGroup>(0.F),
                             .timerText = &timerText,
                             .typeText = &factor,
                             .button = banner.button,
                             .tournaments = Hold(gamePick.toTournament->GetNode(), DiscountTimer::kTileNormal),
                             .cashGames = Hold(gamePick.toCashGames->GetNode(), DiscountTimer::kTileNormal),
                             .cashGamesScroller = Hold(*cashGames.rooms, DiscountTimer::kScrollerNormal)});
}

}  // namespace orvenda
