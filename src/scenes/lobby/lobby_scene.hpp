#pragma once

#include <string>
#include <vector>

#include "engine/placement.hpp"
#include "engine/ref.hpp"
#include "lobby/menu_manager.hpp"
#include "lobby/pop_ups.hpp"

namespace orvenda {

/// The lobby while it is being built. Each builder makes its screen in one of the places here, and gives back what the
/// controllers need of it, which `BuildLobby` hands them at the end:
///
///     Node& BuildFreeChips(LobbyScene& lobby) {
///         const MenuElementParts screen = MenuElement(lobby, "FreeChips");
///         ...
///         return screen.root;
///     }
struct LobbyScene {
    Node& root;       ///< Hidden while the table is shown.
    Node& menuPage;   ///< The parent of the menu elements.
    Node& wheelPage;  ///< Waits to the right of the screen.
    Node& overlays;   ///< For what comes over lobby and table alike; each child brings its own canvas.

    std::vector<Button*> toGamePickButtons;  ///< The menu elements' back buttons.

    /// One of the packs that the not-enough-gold pop-up sells.
    struct GoldPack {
        Ref<Button> buy;
        Ref<Text> amount;
        Ref<Text> price;
    };
    std::vector<GoldPack> notEnoughGoldPacks;
};

/// The room that the upper bar takes at the top of the screen, and a menu element's row of buttons at the bottom.
inline constexpr float kUpperBarHeight = 128;
inline constexpr float kMenuFooterHeight = 140;

struct MenuElementParts {
    Node& root;    ///< As large as the screen: the node that `MenuManager` slides.
    Node& body;    ///< Between the upper bar and the footer; at least 1920x812.
    Node& footer;  ///< Its left 340 units hold the back button.
    Button* back;  ///< Leads to the game pick.
};

/// An empty menu element, inactive and parked, with a working back button.
MenuElementParts MenuElement(LobbyScene& lobby, std::string name);

/// A hat that appears for the New Year, tilted by `degrees`.
void AddNewYearHat(Node& parent, const Placement& at, float degrees);

/// Builds the lobby with all its screens and controllers. `gameplayCanvas` is the table's layer.
void BuildLobby(Node& root, Canvas& gameplayCanvas);

// The screens, each in a source file of its name, and what each gives back.

struct GamePickParts {
    Ref<Node> root;
    Ref<Button> toCashGames;
    Ref<Button> toTournament;
    Ref<Button> wheel;
};
GamePickParts BuildGamePick(LobbyScene& lobby);

struct CashGamesParts {
    Ref<Node> root;
    Ref<Node> rooms;  ///< The carousel of the rooms.
    Ref<Localization_CashGames> localization;
    Ref<Button> training, fast, micro, big, professional, bonus, friends;
};
CashGamesParts BuildCashGames(LobbyScene& lobby);

struct UpperBarParts {
    Ref<Canvas> canvas;
    Ref<Button> player;
    Ref<Text> name;
    Ref<Image> plainPicture, vipPicture;
    Ref<Node> plainLook, vipLook;
    Color plainColor, vipColor;
    Ref<Button> buyRed, buyGold, toStore, toVip, toFreeChips, toSettings;
};
UpperBarParts BuildUpperBar(LobbyScene& lobby);

void BuildSettingsMenu(LobbyScene& lobby);

struct LoginParts {
    Ref<Node> root;
    Ref<Button> google, facebook, vk, apple, guest;
};
LoginParts BuildLoginScreen(LobbyScene& lobby);

struct GuestParts {
    Ref<Node> form;
    Ref<Button> cancel;
    Ref<Node> confirmation;
    Ref<Button> no;
};
GuestParts BuildGuestScreens(LobbyScene& lobby);

/// Each pop-up with its buttons; the gold one's packs go to `LobbyScene::notEnoughGoldPacks`.
struct NotEnoughParts {
    Ref<Node> red;
    Ref<Button> buyRed, freeRed, closeRed;
    Ref<Node> green;
    Ref<Button> buyGreen, closeGreen;
    Ref<Node> gold;
    Ref<Button> closeGold;
};
NotEnoughParts BuildNotEnoughPopUps(LobbyScene& lobby);

struct NoticeParts {
    Ref<Node> exit;
    Ref<Node> waitingScreen;
    Ref<Node> waitingForPlayers;
    Ref<Button> cancelWaiting;
    Ref<Node> maintenance;
    Ref<Node> lostConnection;
};
NoticeParts BuildNotices(LobbyScene& lobby);

Offers& BuildOffersPanel(LobbyScene& lobby);

}  // namespace orvenda
