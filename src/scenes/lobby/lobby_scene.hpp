#pragma once

#include <string>
#include <vector>

#include "engine/placement.hpp"
#include "lobby/menu_manager.hpp"
#include "lobby/pop_ups.hpp"

namespace orvenda {

/// The lobby while it is being built. Each builder makes its screen in one of the places here, and hands the
/// controllers what they need of it:
///
///     void BuildFreeChips(LobbyScene& lobby) {
///         const MenuElementParts screen = MenuElement(lobby, "FreeChips");
///         ...
///         lobby.menu.freeChipsRect = &screen.root;
///     }
struct LobbyScene {
    Node& root;       ///< Hidden while the table is shown.
    Node& menuPage;   ///< The parent of the menu elements.
    Node& wheelPage;  ///< Waits to the right of the screen.
    Node& overlays;   ///< For what comes over lobby and table alike; each child brings its own canvas.

    MenuManager::Refs menu;
    PopUps::Refs popUps;

    /// One of the packs that the not-enough-gold pop-up sells.
    struct GoldPack {
        Button* buy = nullptr;
        Text* amount = nullptr;
        Text* price = nullptr;
    };
    std::vector<GoldPack> notEnoughGoldPacks;
    Node* roomScroller = nullptr;  ///< The carousel of the cash games.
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

// The screens, each in a source file of its name.
void BuildGamePick(LobbyScene& lobby);
void BuildCashGames(LobbyScene& lobby);
void BuildUpperBar(LobbyScene& lobby);
void BuildSettingsMenu(LobbyScene& lobby);
void BuildLoginScreen(LobbyScene& lobby);
void BuildGuestScreens(LobbyScene& lobby);
void BuildNotEnoughPopUps(LobbyScene& lobby);
void BuildNotices(LobbyScene& lobby);
void BuildOffersPanel(LobbyScene& lobby);

}  // namespace orvenda
