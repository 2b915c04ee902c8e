// The question before quitting, the waiting screen, and what is shown while the server is away.
#include "lobby/overlays.hpp"
#include "localisation/binders/popup_binders.hpp"
#include "localisation/binders/table_binders.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "scenes/lobby/pop_up_dialog.hpp"
#include "widgets/waiting_ui.hpp"

namespace orvenda {
namespace {

/// Most waits are over before this, and then nothing flashes.
constexpr float kWaitingScreenDelay = 0.15F;

// Built from back to front: glow, disc, ring, icon. The ring reaches 6 units past the disc, and
// the icon takes 0.58 of it, about 122 of 210 units.
void AddEmblem(Node& parent, Vec2 position, std::string_view icon) {
    kit::Glow(parent, place::Centre(position, {380, 380}), kit::kGold.WithAlpha(0.25F));
    Node& disc =
        kit::Plate(parent, "Emblem", place::Centre(position, {210, 210}), "kit/disc", kit::kDeepFelt).GetNode();
    kit::Plate(disc, "Ring", place::Fill(-6), "kit/avatar_frame");
    kit::Icon(disc, "Icon", kit::Share(0.58F), icon, kit::kGold);
}

// The dialog has no close button, so Yes and No are its only buttons. `ExitPopUp` receives both,
// which is why only the root is given back.
Node& BuildExit(LobbyScene& lobby) {
    const auto dialog =
        PopUpDialog(lobby.overlays, "Exit", {.size = {1000, 520}, .order = kit::order::kPopUps, .titled = false});
    Node& lines = kit::Column(dialog.body, "Lines", place::Fill(), 16);
    // A height of 0 with `FitHeight` leaves the height to the text, so a longer translation pushes
    // the hint down instead of running into it.
    Text& question = kit::Label(lines, "Question", kit::Sized(840, 0), kit::type::kTitle.Size(52).FitHeight());
    Text& hint = kit::Label(lines, "Hint", kit::Sized(840, 0), kit::type::kCaption.FitHeight());
    const auto no = kit::QuietButton(dialog.footer, "No");
    const auto yes = kit::DangerButton(dialog.footer, "Yes");
    dialog.root.Add<Localization_ExitPopUp>(
        {.txt_yes = yes.label, .txt_no = no.label, .txt_text1 = &question, .txt_text2 = &hint});
    dialog.root.Add<ExitPopUp>({.buttonYes = yes.button, .buttonNo = no.button});
    return dialog.root;
}

struct WaitingScreen {
    Node& root;
    Node& forPlayers;
    Button* cancel;
};

// The screen has two layers: the root, which is switched on and off, and `Look`, which holds
// everything visible. Only `Look` fades, so `Hit_Zone` on the root is there from the moment the
// screen is activated.
WaitingScreen BuildWaitingScreen(LobbyScene& lobby) {
    Node& root = kit::Screen(lobby.overlays, "WaitingScreen", kit::order::kWaiting).root;
    root.SetActive(false);
    root.Add<Hit_Zone>();
    Node& look = root.AddChild("Look");
    // With the delay of 0.15 seconds, `Look` stays at alpha 0 until then and is fully shown at
    // 0.37.
    FadeInOnShow(look, kWaitingScreenDelay);
    kit::Wash(look, "Shade", kit::kShade.WithAlpha(0.88F));
    kit::Glow(look, place::Centre({}, {620, 620}), kit::kGold.WithAlpha(0.2F));
    kit::Spinner(look, place::Centre({}, {170, 170}));
    Image& ring = kit::Artwork(look, "Ring", place::Centre({}, {260, 260}), "kit/dial_ring");
    // The ring gets a `CanvasGroup` of its own, apart from the one that the entrance fades on
    // `Look`, so the two do not write to the same alpha.
    ring.GetNode().Add<WaitingUI>({.circleImage = &ring, .canvasGroup = &ring.GetNode().Add<CanvasGroup>()});
    const auto flag = kit::RibbonBanner(look, "Flag", place::Centre({0, 240}, {820, 132}));
    const auto cancel = kit::QuietButton(look, "Cancel", place::Centre({0, -240}, {340, 100}));
    root.Add<Localization_WaitingPlayers>({.txt_flag = flag.caption, .txt_cancel = cancel.label});

    return {root, flag.root, cancel.button};
}

// Uses the connection order, not that of the pop-ups. Its close button goes to `MaintenanceUI` and
// is not among the parts that `BuildNotices` returns.
Node& BuildMaintenance(LobbyScene& lobby) {
    const auto dialog =
        PopUpDialog(lobby.overlays, "Maintenance",
                    {.size = {1200, 560}, .order = kit::order::kConnection, .closable = true, .hasFooter = false});
    AddEmblem(dialog.body, {-380, 0}, "wrench");
    // The emblem's disc ends at -275 from the middle; the left margin of 330 keeps the text to the
    // right of it.
    Node& lines = dialog.body.AddChild("Lines", place::Fill({330, 20, 20, 0}));
    dialog.root.Add<Localization_Maintenance>(
        {.txt_title = dialog.title,
         .txt_text1 = &kit::Label(lines, "Greeting", place::TopBand(70, 20), kit::type::kTitle.Size(52).Left()),
         .txt_text2 = &kit::Label(lines, "Message", place::Fill({0, 104, 0, 0}), kit::type::kBody.Left().Top())});
    dialog.root.Add<MaintenanceUI>({.closeButton = dialog.close});
    return dialog.root;
}

// Has neither a close button nor a footer, so the player is given nothing to dismiss it with;
// whoever holds the node has to hide it again.
Node& BuildLostConnection(LobbyScene& lobby) {
    const auto dialog = PopUpDialog(lobby.overlays, "LostConnection",
                                    {.size = {920, 560}, .order = kit::order::kConnection, .hasFooter = false});
    AddEmblem(dialog.body, {0, 60}, "no_connection");
    // The binder is not given this label, only the title. It belongs to `LostConnectionUI`,
    // together with the two colours.
    Text& connecting = kit::Label(dialog.body, "Connecting", place::BottomBand(70, 30), kit::type::kHeading);
    dialog.root.Add<Localization_LostConnection>({.txt_title = dialog.title});
    dialog.root.Add<LostConnectionUI>(
        {.connectingText = &connecting, .startColor = kit::kCream, .endColor = kit::kBrass.WithAlpha(0.35F)});
    return dialog.root;
}

}  // namespace

// The initialisers run in the order they are written, so the children of `overlays` are always
// added as exit, waiting screen, maintenance, lost connection.
NoticeParts BuildNotices(LobbyScene& lobby) {
    Node& exit = BuildExit(lobby);
    const WaitingScreen waiting = BuildWaitingScreen(lobby);
    return {.exit = exit,
            .waitingScreen = waiting.root,
            .waitingForPlayers = waiting.forPlayers,
            .cancelWaiting = waiting.cancel,
            .maintenance = BuildMaintenance(lobby),
            .lostConnection = BuildLostConnection(lobby)};
}

}  // namespace orvenda
