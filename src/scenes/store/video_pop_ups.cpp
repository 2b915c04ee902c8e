// The pop-up before the fast game, and the one that says that there is no video.
#include "localisation/binders/fast_game_binders.hpp"
#include "localisation/binders/reward_binders.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "scenes/store/store_screens.hpp"
#include "store/ads_manager.hpp"
#include "store/fast_game_popup.hpp"
#include "store/no_ads_popup.hpp"

namespace orvenda {
namespace {

// Returns the localisation component rather than the dialog, so that the caller can reach the
// pop-up's texts.
Localization_FastGamePopupLobby& BuildFastGame(LobbyScene& lobby) {
    const auto dialog =
        kit::Dialog(lobby.overlays, "FastGame", {.size = {1320, 680}, .order = kit::order::kDialogs, .closable = true});
    dialog.root.SetActive(false);
    Node& picture = dialog.body.AddChild("Picture", place::At(anchor::kLeft, {24, 0}, {460, 345}));
    kit::Plate(picture, "Art", place::Fill(), "lobby/room_fast");
    kit::Plate(picture, "Frame", place::Fill(-4), "kit/outline", kit::kBrass);

    // The left inset of 536 clears the picture, which ends at 24 + 460 = 484, and leaves a gap of
    // 52.
    Text& description =
        kit::Label(dialog.body, "Description", place::Fill({536, 24, 10, 24}), kit::type::kBody.Size(42).Left());
    Node& pill =
        kit::Panel(picture, "Timer", place::At(anchor::kBottom, {0, 16}, {340, 84}), kit::Material::Walnut).GetNode();
    // The countdown starts hidden even when the dialog is shown; FastGamePopup receives it as its
    // timer.
    pill.SetActive(false);
    kit::Icon(pill, "Icon", place::At(anchor::kLeft, {24, 0}, {50, 50}), "clock", kit::kGold);
    Text& time = kit::Label(pill, "Time", place::Fill({84, 4, 24, 4}), kit::type::kNumber.Size(54).Tint(kit::kGold));

    const auto watch = kit::PositiveButton(dialog.footer, "Watch", kit::Sized(440, 100), "video");
    // The time is not among the localised texts. It goes to FastGamePopup below instead.
    auto& localization = dialog.root.Add<Localization_FastGamePopupLobby>(
        {.titleText = dialog.title, .descriptionText = &description, .watchText = watch.label});
    // The name is the first part of the path of the picture above, lobby/room_fast.
    kit::WaitsForArt(dialog.root, {"lobby"});
    dialog.root.Add<FastGamePopup>({.frame = {&dialog.panel, dialog.backdrop, dialog.close},
                                    .timer = &pill,
                                    .timerText = &time,
                                    .videoButton = watch.button});
    return localization;
}

// With neither title nor footer, the dialog's own close button is the only button built here.
void BuildNoAds(Node& parent) {
    const auto dialog = kit::Dialog(
        parent, "NoAds",
        {.size = {1000, 600}, .order = kit::order::kDialogs, .titled = false, .closable = true, .hasFooter = false});
    dialog.root.SetActive(false);
    kit::Artwork(dialog.body, "Picture", place::At(anchor::kTop, {0, -4}, {360, 285}), "store/rewarded_video");
    Text& message = kit::Label(dialog.body, "Message", place::BottomBand(170, 10, 20), kit::type::kBody.Size(44));
    dialog.root.Add<Localization_NoAdsAvailable>({.descriptionText = &message});
    kit::WaitsForArt(dialog.root, {"store"});
    // The three are given by position, in the same order as FastGamePopup's frame: panel,
    // backdrop, close button.
    dialog.root.Add<NoAdsPopup>({&dialog.panel, dialog.backdrop, dialog.close});
}

}  // namespace

// Only the fast game's texts are handed back; the other pop-up and the ads node are reached
// through the overlays.
Localization_FastGamePopupLobby& BuildVideoPopUps(LobbyScene& lobby) {
    auto& fastGame = BuildFastGame(lobby);
    BuildNoAds(lobby.overlays);
    Node& ads = lobby.overlays.AddChild("AdsManager");
    // Both adapters are added while the argument is being built, so they exist before the manager
    // that points to them. Sharing its node, they also share its place in the tree.
    ads.Add<AdsManager>({.admobAdapter = &ads.Add<AdmobAdsAdapter>(), .secondAdapter = &ads.Add<SecondAdsAdapter>()});
    return fastGame;
}

}  // namespace orvenda
