/*
 * Assembles the whole lobby and wires it to its two controllers, `MenuManager` and `PopUps`.
 * `LobbyScene` carries the parent nodes from one builder to the next and gathers the Back buttons
 * on the way. Each builder returns the parts that others need, so the order of calls follows those
 * needs, and the controllers are added when everything they refer to exists.
 */
#include "scenes/lobby/lobby_scene.hpp"

#include "engine/uses_art.hpp"
#include "foundation/scene_flow/festivals_manager.hpp"
#include "localisation/binders/lobby_binders.hpp"
#include "scenes/badges/badge_popup.hpp"
#include "scenes/badges/badges_screen.hpp"
#include "scenes/kit/kit.hpp"
#include "scenes/rewards/reward_screens.hpp"
#include "scenes/social/player_panel.hpp"
#include "scenes/store/store_screens.hpp"
#include "scenes/tournaments/tournament_scene.hpp"

namespace orvenda {
namespace {

// The menu code and the kit each define these orders. The build fails if one is changed without
// the other, as the upper bar would then sort wrongly against the kit's other layers.
static_assert(menu::kUpperPanelOrder == kit::order::kUpperBar);
static_assert(menu::kUpperPanelRaisedOrder == kit::order::kRaisedUpperBar);

/// The lobby's places, and what the controller needs of them.
struct Layers {
    // Held by value, as it also owns the growing list of Back buttons. The other members refer to
    // nodes and components in the tree.
    LobbyScene lobby;
    Node& home;
    CanvasGroup& menuPageGroup;
    CanvasGroup& wheelPageGroup;
    Canvas& canvas;
    UsesArt& art;  ///< The lobby's, loaded while the fade to it runs.
};

// "Overlays" is a sibling of "Lobby", not its child, so what hangs there is outside the lobby's
// canvas. The menu page and the wheel page each get a `CanvasGroup`, which lets the controller
// treat a page as a whole.
Layers BuildLayers(Node& scene) {
    const auto lobby = kit::Screen(scene, "Lobby", kit::order::kLobby);
    // A screen whose pictures belong to another art group needs that group added to this list.
    auto& art = lobby.root.Add<UsesArt>(
        {.groups = {"badges", "club", "lobby", "store", "tournaments"}, .canvas = lobby.canvas});
    kit::ClubBackground(kit::Screen(lobby.root, "Club", kit::order::kBackdrop).root);
    Node& main = lobby.root.AddChild("Home");
    Node& menuPage = main.AddChild("MenuPage");
    Node& wheelPage = main.AddChild("WheelPage");
    // The wheel page waits beside the menu page, at the offset the menu code also knows.
    wheelPage.anchoredPosition.x = menu::kWheelPageX;

    return {.lobby = {.root = lobby.root,
                      .menuPage = menuPage,
                      .wheelPage = wheelPage,
                      .overlays = scene.AddChild("Overlays")},
            .home = main,
            .menuPageGroup = menuPage.Add<CanvasGroup>(),
            .wheelPageGroup = wheelPage.Add<CanvasGroup>(),
            .canvas = *lobby.canvas,
            .art = art};
}

// Starts fully clear, so it covers nothing until `MenuManager`, which receives it as
// `screenFadeImage`, gives it colour.
Image& BuildScreenFade(Node& parent) {
    return kit::Wash(kit::Screen(parent, "ScreenFade", kit::order::kSceneFade).root, "Black", kClear);
}

}  // namespace

// Makes the frame of a menu page: a body between the upper bar and the footer, with a Back button
// at the footer's left. Callers fill the body and may add to the footer.
MenuElementParts MenuElement(LobbyScene& lobby, std::string name) {
    Node& root = lobby.menuPage.AddChild(std::move(name));
    // The page starts one screen height below its place and inactive. Whatever opens it must both
    // activate it and bring it up to 0.
    root.anchoredPosition.y = -menu::kScreenHeight;
    root.SetActive(false);
    Node& body = root.AddChild("Body", place::Fill({0, kUpperBarHeight, 0, kMenuFooterHeight}));
    Node& footer = root.AddChild("Footer", place::BottomBand(kMenuFooterHeight));
    const auto back = kit::QuietButton(footer, "Back", place::At(anchor::kLeft, {36, 4}, {280, 96}), "back");
    back.root.Add<Localization_SubMenu>({.back = {back.label}});
    // Each page adds its button to the shared list, which `BuildLobby` later hands to
    // `MenuManager`. A page made after that point would have a Back button that does nothing.
    lobby.toGamePickButtons.push_back(back.button);
    return {root, body, footer, back.button};
}

// The hat starts hidden and is entered in the list of the `FestivalsManager` found above `parent`.
// So that manager must already be in place, and `parent` must already be attached below it, when
// this is called.
void AddNewYearHat(Node& parent, const Placement& at, float degrees) {
    Image& hat = kit::Artwork(parent, "NewYearHat", at, "lobby/new_year_hat");
    hat.GetNode().rotation = degrees;
    hat.GetNode().SetActive(false);
    parent.GetInParents<FestivalsManager>()->newYearHatImages.emplace_back(&hat);
}

// The controllers' node is created first to hold its place in the tree, but its components are
// added last, since they take references to nearly everything built in between.
void BuildLobby(Node& root, Canvas& gameplayCanvas) {
    // The controllers come first in the tree, so that they exist for every screen.
    Node& controllers = root.AddChild("LobbyControllers");
    // Must outlive the builders: `lobby` below is a reference into it, so the Back buttons they
    // add are collected here.
    Layers layers = BuildLayers(root);
    LobbyScene& lobby = layers.lobby;

    const GamePickParts gamePick = BuildGamePick(lobby);
    const CashGamesParts cashGames = BuildCashGames(lobby);
    const TournamentPageParts tournaments = BuildTournaments(lobby);
    Node& badges = BuildBadgesScreen(lobby);

    // Comes before the daily wheel, which needs the node of the bar's store button.
    const UpperBarParts upperBar = BuildUpperBar(lobby);
    BuildSettingsMenu(lobby);
    const LoginParts login = BuildLoginScreen(lobby);
    const GuestParts guest = BuildGuestScreens(lobby);

    BuildBadgePopups(lobby.overlays);
    BuildPlayerPanel(lobby.overlays);
    Offers& offers = BuildOffersPanel(lobby);
    const NotEnoughParts notEnough = BuildNotEnoughPopUps(lobby);
    const ChipStoreParts chipStore = BuildChipStore(lobby);
    Node& freeChips = BuildFreeChips(lobby);
    // Takes parts of both the game choice and the cash games page, so it cannot move above either.
    BuildDiscountBanner(lobby, gamePick, cashGames);
    auto& fastLobbyLocalization = BuildVideoPopUps(lobby);
    RealCardGiftSubmitForm& realCardForm = BuildRealCardForm(lobby);
    const VipPopUpParts vip = BuildVipPopUps(lobby);
    const DailyWheelParts wheel = BuildDailyWheel(lobby, upperBar.toStore->GetNode());
    LevelUpPopUp& levelUp = BuildLevelUpPopUp(lobby);
    const NoticeParts notices = BuildNotices(lobby);
    // The last child of the overlays, with the fade's own sorting order.
    Image& screenFade = BuildScreenFade(lobby.overlays);

    // Two arguments depend on what came before. `toGamePickButtons` is moved out of `lobby`, so
    // the list must be complete by now and is not to be used afterwards. `tableArt` is looked up
    // on the gameplay canvas's node, so the caller must have added its `UsesArt` before calling
    // `BuildLobby`.
    controllers.Add<MenuManager>({.loginRect = login.root,
                                  .guestRect = guest.form,
                                  .guest2Rect = guest.confirmation,
                                  .mainRect = layers.home,
                                  .gamePickRect = gamePick.root,
                                  .cashGamesRect = cashGames.root,
                                  .tournamentRect = tournaments.root,
                                  .buyChipsRect = chipStore.root,
                                  .freeChipsRect = freeChips,
                                  .badgesRect = badges,
                                  .tournamentScrollerGameobject = tournaments.carousel,
                                  .tournamentUnlockGameobject = tournaments.unlock,
                                  .submenu1CanvasGroup = layers.menuPageGroup,
                                  .submenu2CanvasGroup = layers.wheelPageGroup,
                                  .wheelGameobject = wheel.root,
                                  .wheelController = wheel.controller,
                                  .mainMenuCanvas = layers.canvas,
                                  .upperPanelCanvas = upperBar.canvas,
                                  .gameplayCanvas = gameplayCanvas,
                                  .screenFadeImage = screenFade,
                                  .lobbyArt = layers.art,
                                  .tableArt = gameplayCanvas.GetNode().Get<UsesArt>(),
                                  .cashGameLocalization = cashGames.localization,
                                  .fastLobbyLocalization = fastLobbyLocalization,
                                  .chipsCardOffer = chipStore.chipsCardOffer,
                                  .vipCardOffer = chipStore.vipCardOffer,
                                  .usernameText = upperBar.name,
                                  .avatarSimpleImage = upperBar.plainPicture,
                                  .avatarVIPImage = upperBar.vipPicture,
                                  .avatarSimpleGameobject = upperBar.plainLook,
                                  .avatarVIPGameobject = upperBar.vipLook,
                                  .simpleColor = upperBar.plainColor,
                                  .vipColor = upperBar.vipColor,
                                  .loginFBButton = login.facebook,
                                  .VKButton = login.vk,
                                  .loginAppleButton = login.apple,
                                  .loginGoogleButton = login.google,
                                  .loginAsGuestButton = login.guest,
                                  .cancelGuestButton = guest.cancel,
                                  .guest2NoButton = guest.no,
                                  .avatarButton = upperBar.player,
                                  .upperPanelBuyRedChipsButton = upperBar.buyRed,
                                  .upperPanelBuyGoldChipsButton = upperBar.buyGold,
                                  .upperPanelBuyChips2Button = upperBar.toStore,
                                  .upperPanelVIPButton = upperBar.toVip,
                                  .upperPanelFreeChipsButton = upperBar.toFreeChips,
                                  .settingsButton = upperBar.toSettings,
                                  .toGamePickButtons = std::move(lobby.toGamePickButtons),
                                  .toCashGamesButton = gamePick.toCashGames,
                                  .toTournamentButton = gamePick.toTournament,
                                  .tournamentHistoryButton = tournaments.history,
                                  .wheelMenuButton = gamePick.wheel,
                                  .trainGameButton = cashGames.training,
                                  .fastGameButton = cashGames.fast,
                                  .microGameButton = cashGames.micro,
                                  .bigGameButton = cashGames.big,
                                  .professionalGameButton = cashGames.professional,
                                  .bonusGameButton = cashGames.bonus,
                                  .friendsGameButton = cashGames.friends});
    // The three "not enough" pop-ups differ in the buttons passed on: red has buy, free chips and
    // close, green has buy and close, and gold has close alone.
    controllers.Add<PopUps>({.notEnoughRed = notEnough.red,
                             .notEnoughGreen = notEnough.green,
                             .notEnoughGold = notEnough.gold,
                             .exit = notices.exit,
                             .waitingScreen = notices.waitingScreen,
                             .waitingForPlayers = notices.waitingForPlayers,
                             .maintenance = notices.maintenance,
                             .lostConnection = notices.lostConnection,
                             .offers = offers,
                             .vipRequired = vip.required.get(),
                             .vipExpired = vip.expired.get(),
                             .vipInfo = vip.info.get(),
                             .vipBuy = vip.buy.get(),
                             .vipEditName = vip.editName.get(),
                             .realCardSubmitForm = realCardForm,
                             .levelUp = levelUp,
                             .buyChipsButton = notEnough.buyRed,
                             .buyChipsGreenButton = notEnough.buyGreen,
                             .freeChipsButton = notEnough.freeRed,
                             .exitNotEnoughButton = notEnough.closeRed,
                             .exitNotEnoughGreenButton = notEnough.closeGreen,
                             .exitNotEnoughGoldButton = notEnough.closeGold,
                             .cancelWaitingButton = notices.cancelWaiting});
}

}  // namespace orvenda
