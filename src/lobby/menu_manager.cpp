/*
 * Wires the lobby up once, at start: it parks the screens, ties the buttons to their actions and
 * subscribes to the server's signals. A click leads to a move between screens, a request for a
 * room or a call on another manager, while the server's answers arrive later through the
 * `FrontEndManager` signals. Sign-in follows the same split: the Google and guest buttons post a
 * request, and the move into the lobby waits for `LoginLoading::OnLoadingCompleted`.
 */
#include "lobby/menu_manager.hpp"

#include "engine/camera.hpp"
#include "engine/node.hpp"
#include "engine/run_state.hpp"
#include "engine/ui/button.hpp"
#include "lobby/login_loading.hpp"
#include "lobby/menu_settings.hpp"
#include "net/front_end_manager.hpp"
#include "net/social_manager.hpp"
#include "platform/log.hpp"
#include "store/buy_chips.hpp"
#include "store/wheel_controller.hpp"
#include "table/social/user_info_panel.hpp"
#include "tournaments/tournament_manager.hpp"

namespace orvenda {
namespace {

// `inGame` is static, so constructing a new MenuManager does not by itself put it back to false.
const RunReset resetMenu{MenuManager::inGame};

void OnGuestLogin() {
    FrontEndManager::instance->post_GuestLogin();
    log::Error("OnGuestLogin");
}

void onGPLogin() {
    FrontEndManager::instance->post_GooglePlayLogin();
}

}  // namespace

void MenuManager::OnStart() {
    MenuInit();
    ButtonsListenersInit();
    FrontEndListeners();
    // A loading that fails moves nothing, so the player stays on the sign-in screen that is
    // showing.
    LoginLoading::OnLoadingCompleted.Connect(*this, [this](bool success) {
        if (success) toMain();
    });
    Wheel_Controller::OnGetReward.Connect(*this, &MenuManager::onWheelRewardStart);
    // Recorded at start, before a click can open the wheel's page, as the x where the button
    // rests.
    _wheelButtonRestX = _refs.wheelMenuButton->GetNode().anchoredPosition.x;
}

// Puts the login screen in view and the other three one canvas width to the right. On a canvas
// 1920 wide they wait at x 1920, inactive, until `SlideSignIn` or `toMain` activates them.
void MenuManager::MenuInit() const {
    _refs.loginRect->SetLocalPosition({});
    for (Node* screen : {_refs.guestRect, _refs.guest2Rect, _refs.mainRect}) {
        screen->SetLocalPosition({Camera::CanvasSize().x, 0});
        screen->SetActive(false);
    }
}

void MenuManager::ButtonsListenersInit() {
    const auto on = [this](Button* button, auto action) { button->onClick.Connect(*this, action); };
    // The handler keeps the pointer and not a copy of the text, so pass only names that live as
    // long as the program, such as the `menu::` constants.
    const auto opens = [this, on](Button* button, const char* element) {
        on(button, [this, element] { SwitchMenuElement(element); });
    };
    // Store buttons go through `OpenStore` because the element's name alone cannot ask for the
    // gold tab.
    const auto sells = [this, on](Button* button, BuyChips::Tab tab) { on(button, [this, tab] { OpenStore(tab); }); };
    const auto plays = [this, on](Button* button, const char* room) {
        on(button, [this, room] { onPlayGameButtonClick(room); });
    };

    on(_refs.loginGoogleButton, onGPLogin);
    on(_refs.loginAsGuestButton, OnGuestLogin);
    on(_refs.loginFBButton, SocialManager::InitFB);
    on(_refs.VKButton, SocialManager::InitVK);
    on(_refs.loginAppleButton, [] { SocialManager::instance->AppleLogin(); });
    on(_refs.cancelGuestButton, &MenuManager::toLogin);
    on(_refs.guest2NoButton, &MenuManager::toGuestfromGuest2);

    sells(_refs.upperPanelBuyRedChipsButton, BuyChips::kRedTab);
    sells(_refs.upperPanelBuyGoldChipsButton, BuyChips::kGoldTab);
    sells(_refs.upperPanelBuyChips2Button, BuyChips::kRedTab);
    sells(_refs.upperPanelVIPButton, BuyChips::kVipTab);
    opens(_refs.upperPanelFreeChipsButton, menu::kFreeChips);
    on(_refs.settingsButton, MenuSettings::OpenSettings);
    on(_refs.avatarButton, UserInfoPanel::ShowPlayerPanel);

    opens(_refs.toCashGamesButton, menu::kCashGames);
    opens(_refs.toTournamentButton, menu::kTournament);
    on(_refs.tournamentHistoryButton, TournamentManager::OpenHistory);
    for (Button* back : _refs.toGamePickButtons) opens(back, menu::kGamePick);
    on(_refs.wheelMenuButton, &MenuManager::onWheelButtonClick);

    // These names must also be in `kRoomTypes` in menu_table.cpp, since `onPlayGameButtonClick`
    // ignores a room that is not listed there.
    plays(_refs.trainGameButton, "training");
    plays(_refs.fastGameButton, "fast");
    plays(_refs.microGameButton, "micro");
    plays(_refs.bigGameButton, "big");
    plays(_refs.professionalGameButton, "professional");
    plays(_refs.bonusGameButton, "bonus");
    plays(_refs.friendsGameButton, "friends");
}

void MenuManager::FrontEndListeners() {
    FrontEndManager::onFirstLogin.Connect(*this, &MenuManager::event_first_login);
    FrontEndManager::onVIPData.Connect(*this, &MenuManager::event_VIPData);
    FrontEndManager::onUserInfo.Connect(*this, &MenuManager::event_UserInfo);
    FrontEndManager::onUserInfo2.Connect(*this, &MenuManager::event_UserInfo2);
    FrontEndManager::onAllowPlay.Connect(*this, &MenuManager::event_allow_play);
    FrontEndManager::onVideoViewed.Connect(*this, &MenuManager::event_video_viewed);
    FrontEndManager::onBuyChips.Connect(*this, &MenuManager::event_buy_chips);
    FrontEndManager::onWheelData.Connect(*this, &MenuManager::event_wheel_data);
    FrontEndManager::onGameConfig.Connect(*this, &MenuManager::event_game_config);
    FrontEndManager::onCheckLevelUp.Connect(*this, &MenuManager::event_check_levelup);
    // A continued session goes straight to the table. It does not pass through `event_allow_play`,
    // so `_waitingGameInMenu` plays no part in it.
    FrontEndManager::onContinueLastSession.Connect(*this, &MenuManager::ToGameFromMenu);
    FrontEndManager::onSocketDisconnect.Connect(*this, &MenuManager::event_socket_disconnect);
}

}  // namespace orvenda
