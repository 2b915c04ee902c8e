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

static_assert(menu::kUpperPanelOrder == kit::order::kUpperBar);
static_assert(menu::kUpperPanelRaisedOrder == kit::order::kRaisedUpperBar);

LobbyScene BuildLayers(Node& scene) {
    const auto lobby = kit::Screen(scene, "Lobby", kit::order::kLobby);
    auto& art = lobby.root.Add<UsesArt>(
        {.groups = {"badges", "club", "lobby", "store", "tournaments"}, .canvas = lobby.canvas});
    kit::ClubBackground(kit::Screen(lobby.root, "Club", kit::order::kBackdrop).root);
    Node& main = lobby.root.AddChild("Home");
    Node& menuPage = main.AddChild("MenuPage");
    Node& wheelPage = main.AddChild("WheelPage");
    wheelPage.anchoredPosition.x = menu::kWheelPageX;

    return {.root = lobby.root,
            .menuPage = menuPage,
            .wheelPage = wheelPage,
            .overlays = scene.AddChild("Overlays"),
            .menu = {.mainRect = &main,
                     .submenu1CanvasGroup = &menuPage.Add<CanvasGroup>(),
                     .submenu2CanvasGroup = &wheelPage.Add<CanvasGroup>(),
                     .mainMenuCanvas = lobby.canvas,
                     .lobbyArt = &art}};
}

Image& BuildScreenFade(Node& parent) {
    return kit::Wash(kit::Screen(parent, "ScreenFade", kit::order::kSceneFade).root, "Black", kClear);
}

}  // namespace

MenuElementParts MenuElement(LobbyScene& lobby, std::string name) {
    Node& root = lobby.menuPage.AddChild(std::move(name));
    root.anchoredPosition.y = -menu::kScreenHeight;
    root.SetActive(false);
    Node& body = root.AddChild("Body", place::Fill({0, kUpperBarHeight, 0, kMenuFooterHeight}));
    Node& footer = root.AddChild("Footer", place::BottomBand(kMenuFooterHeight));
    const auto back = kit::QuietButton(footer, "Back", place::At(anchor::kLeft, {36, 4}, {280, 96}), "back");
    back.root.Add<Localization_SubMenu>({.back = {back.label}});
    lobby.menu.toGamePickButtons.push_back(back.button);
    return {root, body, footer, back.button};
}

void AddNewYearHat(Node& parent, const Placement& at, float degrees) {
    Image& hat = kit::Artwork(parent, "NewYearHat", at, "lobby/new_year_hat");
    hat.GetNode().rotation = degrees;
    hat.GetNode().SetActive(false);
    parent.GetInParents<FestivalsManager>()->newYearHatImages.emplace_back(&hat);
}

void BuildLobby(Node& root, Canvas& gameplayCanvas) {
    // The controllers come first in the tree, so that they exist for every screen.
    Node& controllers = root.AddChild("LobbyControllers");
    LobbyScene lobby = BuildLayers(root);
    lobby.menu.gameplayCanvas = &gameplayCanvas;
    lobby.menu.tableArt = gameplayCanvas.GetNode().Get<UsesArt>();

    BuildGamePick(lobby);
    BuildCashGames(lobby);
    BuildTournaments(lobby);
    BuildBadgesScreen(lobby);

    BuildUpperBar(lobby);
    BuildSettingsMenu(lobby);
    BuildLoginScreen(lobby);
    BuildGuestScreens(lobby);

    BuildBadgePopups(lobby.overlays);
    BuildPlayerPanel(lobby.overlays);
    BuildOffersPanel(lobby);
    BuildNotEnoughPopUps(lobby);
    BuildChipStore(lobby);
    BuildFreeChips(lobby);
    BuildDiscountBanner(lobby);
    BuildVideoPopUps(lobby);
    BuildRealCardForm(lobby);
    BuildVipPopUps(lobby);
    BuildDailyWheel(lobby);
    BuildLevelUpPopUp(lobby);
    BuildNotices(lobby);
    lobby.menu.screenFadeImage = &BuildScreenFade(lobby.overlays);

    controllers.Add<MenuManager>(std::move(lobby.menu));
    controllers.Add<PopUps>(std::move(lobby.popUps));
}

}  // namespace orvenda
