#pragma once

/// The sorting orders of every canvas in the main scene, from the bottom up. Canvases of one order lie as in the tree.
namespace orvenda::kit::order {

inline constexpr int kBackdrop = -30;

// The table lies under the upper bar, which fades in over the end of a game.
inline constexpr int kTable = -20;  ///< The felt and the seats.
inline constexpr int kTableCards = -18;
inline constexpr int kTableHud = -16;     ///< Scores, speech clouds, seat menus.
inline constexpr int kTableMenus = -14;   ///< Bidding and announcements.
inline constexpr int kTableTalk = -13;    ///< The seats' phrases and gifts.
inline constexpr int kTableSheets = -12;  ///< Phrases, emojis and gifts.
inline constexpr int kTablePanels = -10;  ///< The round's score, the choice of a partner.
inline constexpr int kGameEnd = -8;
inline constexpr int kTableDialogs = -6;

inline constexpr int kLobbyLight = -1;  ///< The glow of a tile, which must not wash over its neighbours.
inline constexpr int kLobby = 0;        ///< The lobby's screens.
inline constexpr int kWheelPrizes = 1;  ///< Above all twelve wedges, so that they share their draw calls.
inline constexpr int kUpperBar = 1;
inline constexpr int kLobbyMenus = 2;  ///< The settings menu, and all else that slides over the upper bar.
inline constexpr int kSignIn = 3;
inline constexpr int kGuestFigureBehind = 4;
inline constexpr int kGuestFigureInFront = 5;
inline constexpr int kDialogs = 8;   ///< Offers, forms, the wheel, the friends' table.
inline constexpr int kRewards = 12;  ///< Level-up, chests, badge and wheel rewards.
inline constexpr int kRaisedUpperBar = 16;
inline constexpr int kFlights = 18;  ///< Chips and stars on their way to the upper bar.
inline constexpr int kLogin = 19;    ///< Hides the rewards that arrive while the sign-in is still loading.

inline constexpr int kPopUps = 20;  ///< Notices and questions that can come over anything.
inline constexpr int kWaiting = 24;
inline constexpr int kConnection = 28;  ///< Lost connection and maintenance.
inline constexpr int kVideo = 32;
inline constexpr int kSandbox = 36;
inline constexpr int kSceneFade = 40;
inline constexpr int kDiagnostics = 30'000;  ///< Above the list of an open drop-down too.

}  // namespace orvenda::kit::order
