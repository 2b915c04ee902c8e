// MenuManager: asking for a game, and the way to the table and back.
#include <algorithm>
#include <array>

#include "engine/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/uses_art.hpp"
#include "lobby/menu_manager.hpp"
#include "lobby/pop_ups.hpp"
#include "lobby/upper_panel.hpp"
#include "net/front_end_manager.hpp"
#include "store/ads_manager.hpp"
#include "store/fast_game_popup.hpp"
#include "table/game_end.hpp"
#include "table/game_manager.hpp"
#include "table/game_menu_manager.hpp"
#include "table/gameplay_cards.hpp"
#include "table/sure_leave.hpp"
#include "tournaments/tournament_manager.hpp"

namespace orvenda {
namespace {

// Has to hold each name that the room buttons pass; a click for a name missing here does nothing.
constexpr std::array<std::string_view, 7> kRoomTypes{"training",     "fast",  "micro",  "big",
                                                     "professional", "bonus", "friends"};
constexpr int kMaintenanceError = -2;
constexpr int kOffersAfterGame = 3;

// The id lets a second request find the fade that is already on its way to the table.
constexpr const char* kToGameFade = "togamefade";
constexpr float kToGameDelay = 1;
constexpr float kFadeTime = 0.6F;
constexpr Vec2 kTableParking{4000, 4000};

}  // namespace

// The fast room opens its pop-up until a video has been viewed, and returns before anything is
// sent or marked as waiting.
void MenuManager::onPlayGameButtonClick(const std::string& gameType) {
    if (!_canClick || std::ranges::count(kRoomTypes, gameType) == 0) return;
    if (gameType == "fast" && !FastGamePopup::videoViewed) {
        AdsManager::Instance()->LoadFastGame();
        FastGamePopup::instance->Show();
        return;
    }
    // Set before the request goes out, so that the answer in `event_allow_play` finds it.
    _waitingGameInMenu = true;
    FrontEndManager::instance->sendFindRoom(gameType);
    PopUps::SetWaitingScreen(true, PopUps::kGameRequestTime, true);
}

void MenuManager::event_allow_play(bool allowPlay, const std::string& roomType, int error, bool fromWelocmeUserCB) {
    if (allowPlay) {
        GameManager::instance->StartWaiting(roomType, false, fromWelocmeUserCB);
        // Clears the flag as it reads it, so one request leads to one move. A game allowed without
        // the flag starts waiting at the table but leaves the player on the present screen.
        if (std::exchange(_waitingGameInMenu, false)) ToGameFromMenu();
        PopUps::StopWaitingScreenGameWaiting();
        return;
    }
    PopUps::SetWaitingScreen(false, 0, false);
    // Only -2 is told apart. Any other code, such as 5, is handed to `NotEnoughChips` as it is.
    if (error == kMaintenanceError) {
        PopUps::Maintenance();
    } else {
        PopUps::NotEnoughChips(error);
    }
}

// Returns the tween so that callers can add a delay, an id or a completion. Alpha 1 hides the
// screen and 0 shows it.
Tween MenuManager::FadeScreen(float alpha) const {
    return tween::Fade(*_refs.screenFadeImage, alpha, kFadeTime).Ease(ease::Linear);
}

void MenuManager::ToGameFromMenu() {
    // A fade that is under way arrives now, and a second one would only black out the table.
    tween::Complete(kToGameFade);
    // Completing a pending fade has just run `onToGameFadeComplete`, which sets `inGame`, so a
    // second call made during the fade stops here.
    if (inGame) return;
    _canClick = false;
    // Asked for ahead of the fade, which leaves 1.6 seconds for the art: a delay of 1 and a fade
    // of 0.6.
    _refs.tableArt->Expect();
    FadeScreen(1).Delay(kToGameDelay).Id(kToGameFade).OnComplete([this] { onToGameFadeComplete(); });
}

// The lobby is swapped for the table while the screen is black, and the fade back comes last so
// that none of it shows.
void MenuManager::onToGameFadeComplete() {
    GameplayCards::Instance()->SetCanvasVisible(true);
    GameManager::instance->InitializePlayerUsername();
    _canClick = true;
    inGame = true;
    _refs.gameplayCanvas->SetEnabled(true);
    _refs.mainMenuCanvas->SetEnabled(false);
    _refs.upperPanelCanvas->SetEnabled(false);
    _refs.gameplayCanvas->GetNode().SetLocalPosition({});
    _refs.mainRect->SetActive(false);
    TournamentManager::CloseToStartGame();
    PopUps::SetWaitingScreen(false, 0, false);
    FadeScreen(0);
}

void MenuManager::LeaveLobby() {
    GameManager::sendForceLeave();
    instance->ToMenuFromGame();
}

void MenuManager::ToMenuFromGame() {
    if (inGame) {
        // Leaving twice, or while the table is still fading in, makes one way back.
        tween::Kill(*_refs.screenFadeImage);
        _refs.lobbyArt->Expect();
        FadeScreen(1).OnComplete([this] { onToMenuFadeComplete(); });
    }
    // From here on the steps run on each call, in a game or not, and do not wait for the fade. The
    // table's canvas itself stays enabled until `onToMenuFadeComplete`.
    GameManager::instance->Master = false;
    GameMenuManager::Instance()->SetCopyPasswordButtonActive(false);
    GameplayCards::Instance()->SetCanvasVisible(false);
    FrontEndManager::instance->post_userInfo(false, 0);
    GameMenuManager::Instance()->HideAvatarMenu();
    GetAllInfo();
}

// Undoes `onToGameFadeComplete` behind the black screen. `inGame` turns false only here, so a
// second leave during the fade restarts it.
void MenuManager::onToMenuFadeComplete() {
    FrontEndManager::instance->post_getOffers(kOffersAfterGame);
    _canClick = true;
    inGame = false;
    _refs.gameplayCanvas->SetEnabled(false);
    // The table stays active while it is out of sight, so what is open on it would go on, or await the next game.
    GameEnd::Disable();
    SureLeave::Close();
    GameMenuManager::Instance()->HideFriendsPopup();
    GameManager::instance->DeInitializePartnerSelect();
    UpperPanel::Instance()->ReturnToLobby();
    _refs.mainMenuCanvas->SetEnabled(true);
    _refs.mainRect->SetActive(true);
    // The table node is still active, so it is moved far off until the next game brings it back to
    // the origin.
    _refs.gameplayCanvas->GetNode().SetLocalPosition(kTableParking);
    FadeScreen(0);
}

void MenuManager::event_socket_disconnect() {
    // Has to come before `logout`. During a game it kills the tweens on the fade image, and in the
    // other order that would take away the logout's fade together with the completion that brings
    // back the login screen.
    ToMenuFromGame();
    logout();
}

}  // namespace orvenda
