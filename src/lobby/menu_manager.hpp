#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/signal.hpp"
#include "engine/sprite.hpp"
#include "foundation/account.hpp"
#include "lobby/game_config.hpp"
#include "net/lobby_listener.hpp"
#include "store/chip_ledger.hpp"
#include "store/vip_pack.hpp"

namespace orvenda {

class Button;
class Canvas;
class CanvasGroup;
class Image;
class Localization_CashGames;
class Localization_FastGamePopupLobby;
class OfferWithRealCardAnimation;
class Text;
class UsesArt;
class Wheel_Controller;

namespace menu {
// The names by which `MenuManager::SwitchMenuElement` knows the lobby's screens.
inline constexpr const char* kGamePick = "GamePick";
inline constexpr const char* kCashGames = "CashGames";
inline constexpr const char* kTournament = "Tournament";
inline constexpr const char* kBuyChips = "BuyChips";
inline constexpr const char* kBuyChipsVip = "BuyChips VIP";
inline constexpr const char* kFreeChips = "FreeChips";
inline constexpr const char* kBadges = "Badges";

/// A menu element waits this far below its place, and leaves as far above it.
inline constexpr float kScreenHeight = 1400;
/// The anchored x at which the wheel's page waits.
inline constexpr float kWheelPageX = 2600;
/// How long the lobby takes to count chips up.
inline constexpr float kCountUpTime = 2;
/// The upper bar's sorting orders.
inline constexpr int kUpperPanelOrder = 1;
inline constexpr int kUpperPanelRaisedOrder = 16;
}  // namespace menu

/// The lobby's controller. It moves the player between the sign-in screens, the menu elements, the wheel's page and the
/// table, one move at a time, and keeps the lobby in step with what the server reports.
///
/// Each job has a source file: menu_manager.cpp wires it up, and menu_navigation.cpp, menu_configuration.cpp,
/// menu_table.cpp, menu_account.cpp and menu_wheel.cpp hold the sections below.
class MenuManager final : public Component {
public:
    struct Refs {
        // The sign-in screens and the lobby itself, which slide along x.
        Ref<Node> loginRect;
        Ref<Node> guestRect;
        Ref<Node> guest2Rect;
        Ref<Node> mainRect;

        // The menu elements, which slide along y. All but the first start inactive, a screen below their place.
        Ref<Node> gamePickRect;
        Ref<Node> cashGamesRect;
        Ref<Node> tournamentRect;
        Ref<Node> buyChipsRect;
        Ref<Node> freeChipsRect;
        Ref<Node> badgesRect;

        // The tournaments' element shows one of these, by the player's level.
        Ref<Node> tournamentScrollerGameobject;
        Ref<Node> tournamentUnlockGameobject;

        // The page of the menu elements, and the wheel's page to its right; each on the node that slides.
        Ref<CanvasGroup> submenu1CanvasGroup;
        Ref<CanvasGroup> submenu2CanvasGroup;
        Ref<Node> wheelGameobject;
        Ref<Wheel_Controller> wheelController;

        // The layers, each on the node that it shows.
        Ref<Canvas> mainMenuCanvas;
        Ref<Canvas> upperPanelCanvas;
        Ref<Canvas> gameplayCanvas;
        Ref<Image> screenFadeImage;
        // The art of the two sides, which is loaded while the fade to each runs.
        Ref<UsesArt> lobbyArt;
        Ref<UsesArt> tableArt;

        Ref<Localization_CashGames> cashGameLocalization;
        Ref<Localization_FastGamePopupLobby> fastLobbyLocalization;

        // The store's two tiles that may come with real cards.
        Ref<OfferWithRealCardAnimation> chipsCardOffer;
        Ref<OfferWithRealCardAnimation> vipCardOffer;

        // The player on the upper bar, in the plain and the VIP look.
        Ref<Text> usernameText;
        Ref<Image> avatarSimpleImage;
        Ref<Image> avatarVIPImage;
        Ref<Node> avatarSimpleGameobject;
        Ref<Node> avatarVIPGameobject;
        Color simpleColor;
        Color vipColor;

        Ref<Button> loginFBButton;
        Ref<Button> VKButton;
        Ref<Button> loginAppleButton;
        Ref<Button> loginGoogleButton;
        Ref<Button> loginAsGuestButton;
        Ref<Button> cancelGuestButton;
        Ref<Button> guest2NoButton;

        Ref<Button> avatarButton;
        Ref<Button> upperPanelBuyRedChipsButton;
        Ref<Button> upperPanelBuyGoldChipsButton;
        Ref<Button> upperPanelBuyChips2Button;
        Ref<Button> upperPanelVIPButton;
        Ref<Button> upperPanelFreeChipsButton;
        Ref<Button> settingsButton;

        std::vector<Button*> toGamePickButtons;
        Ref<Button> toCashGamesButton;
        Ref<Button> toTournamentButton;
        Ref<Button> tournamentHistoryButton;
        Ref<Button> wheelMenuButton;

        Ref<Button> trainGameButton;
        Ref<Button> fastGameButton;
        Ref<Button> microGameButton;
        Ref<Button> bigGameButton;
        Ref<Button> professionalGameButton;
        Ref<Button> bonusGameButton;
        Ref<Button> friendsGameButton;
    };

    explicit MenuManager(Refs refs) : _refs{std::move(refs)} {}

    static inline Handle<MenuManager> instance;
    static const Handle<MenuManager>& Instance() { return instance; }

    // Navigation.

    /// Each carries the name of the element that is being switched to. Nothing raises `OnGamePickEnter`.
    Signal<std::string> OnGamePickExit, OnCashGamesExit, OnGamePickEnter, OnCashGamesEnter;

    /// False while a screen slides or the lobby fades to the table; the guarded moves are refused meanwhile.
    bool CanClick() const { return _canClick; }
    const std::string& CurrentMenuElementName() const { return _currentMenuElementName; }
    /// Slides to the element of a `menu::` name. Any other name is logged and ignored. A store that is not
    /// initialised stays shut: the configuration is asked for again, behind the waiting screen.
    void SwitchMenuElement(const std::string& elementsName);
    static void StaticSwitchMenuElement(const std::string& elementsName) { instance->SwitchMenuElement(elementsName); }

    void OnDiscountButtonClick();

    void toGuest();
    void toGuest2();
    void toGuestfromGuest2();
    void toLogin();
    void toMain();
    static void GoToGuest2() { instance->toGuest2(); }
    /// Goes back to the login screen. It changes only screens.
    void logout();
    static void Logout() { instance->logout(); }

    /// Lifts the upper bar above the reward pop-ups, and puts it back.
    static void UpperPanel_Up();
    static void UpperPanel_Down();

    // The game configuration.

    int discount = 0;          ///< The multiplier of the store's offer; 1 is none.
    std::int64_t endDate = 0;  ///< The milliseconds that were left of it.

    /// Null when the configuration has no such pack. The pack lasts until the next configuration.
    static const VipPack* GetVipPackById(int id);

    // The way to the table and back.

    /// From the end of the fade to the table until the end of the fade back.
    static inline bool inGame = false;

    /// Asks the server for a game in a room.
    void onPlayGameButtonClick(const std::string& gameType);
    /// The next game that the server allows takes the player to the table.
    static void SetWaitingForGame() { instance->_waitingGameInMenu = true; }
    void ToGameFromMenu();
    /// Also refreshes the lobby's data, whether the table was shown or not.
    void ToMenuFromGame();
    static void GoMenuFromGame() { instance->ToMenuFromGame(); }
    static void LeaveGame() { instance->ToMenuFromGame(); }
    /// Gives up the seat at the table first.
    static void LeaveLobby();

    // The account.

    /// Asks the server for the wheel, the next video, the configuration and the tournaments.
    void GetAllInfo();
    /// Counts each colour up by an amount above 0, after its delay.
    static void AddChips(int red, int green, int yellow, float delayRed, float delayGreen, float delayYellow);
    static void RemoveChips(int redChips, int greenChips, int yellow);
    /// Shows `Account::level`, and opens the rooms that it has reached.
    static void UpdateLevel();
    static void ChangeName(const std::string& username);
    /// Sets `Account::isVIP` and gives the upper bar the look for it.
    static void SetVIP(bool isVIP);

    // The wheel's page.

    void onWheelButtonClick();
    /// The wheel has given `count` chips, or a discount when that is 0.
    void onWheelRewardStart(int count);

private:
    struct ServerCalls final : MenuListener {
        bool IsInGame() const override { return inGame; }
        void SetWaitingForGame() override { MenuManager::SetWaitingForGame(); }
        void GoMenuFromGame() override { MenuManager::GoMenuFromGame(); }
    };

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void MenuInit() const;
    void ButtonsListenersInit();
    void FrontEndListeners();

    void OpenStore(int tab);
    Node* MenuElementNamed(std::string_view name) const;
    void SlideMenuElements(Node& target, float delay);
    void SlideSignIn(Node& leaving, float direction, Node& coming);
    void ShowOnlySignInScreen(const Node& screen);
    static void Blink(CanvasGroup& page, float delay, float returnDelay);

    void event_game_config(const JsonNode& json);
    void ApplyRooms(const RoomsConfig& rooms);

    void event_allow_play(bool allowPlay, const std::string& roomType, int error, bool fromWelocmeUserCB);
    void event_socket_disconnect();
    Tween FadeScreen(float alpha) const;
    void onToGameFadeComplete();
    void onToMenuFadeComplete();

    void event_first_login();
    void event_UserInfo(const Account::Stats& stats, bool inGameplayRequest, const JsonNode& notifications) const;
    void event_UserInfo2(const std::string& username, int userId, const Sprite& avatar) const;
    void event_VIPData(bool isVIP, std::int64_t vipEndDate, const std::string& vipName) const;
    void event_video_viewed(int red, int yellow) const;
    void event_buy_chips(int red, int yellow, int green, bool fromVIP) const;
    void event_check_levelup(const JsonNode& json) const;

    void event_wheel_data(const JsonNode& json);
    Routine FromSubmenu1ToSubmenu2();
    Routine FromSubmenu2ToSubmenu1();

    Refs _refs;
    ServerCalls _serverCalls;
    bool _canClick = true;
    bool _waitingGameInMenu = false;
    Node* _currentMenuElement = _refs.gamePickRect;
    std::string _currentMenuElementName = menu::kGamePick;
    RoomLocks _roomLocks;
    std::vector<VipPack> _vipPacks;
    float _wheelButtonRestX = 0;
    bool _isWheelOpen = false;
};

}  // namespace orvenda
