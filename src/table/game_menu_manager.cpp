/*
 * Wires the buttons around a table to their actions and slides the panels of the HUD in and out.
 * Creation places the score and last trick panels out of sight, and ShowGameUI later brings them
 * in together with the settings button and the chat's tabs. A finished game starts a delayed
 * routine that takes the HUD away again, while leaving or a cancelled queue does so at once.
 * Showing the HUD for a new game or leaving the table stops that routine.
 */
#include "table/game_menu_manager.hpp"

#include "engine/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/language.hpp"
#include "lobby/friends_popup.hpp"
#include "lobby/menu_manager.hpp"
#include "net/front_end_manager.hpp"
#include "platform/log.hpp"
#include "table/avatar_menu.hpp"
#include "table/game_end.hpp"
#include "table/game_manager.hpp"
#include "table/sure_leave.hpp"
#include "table/waiting_for_players.hpp"

namespace orvenda {
namespace {

constexpr float kHudSlideTime = 1;
constexpr float kSeatScoresOutX = 400;
constexpr float kPasswordInGameY = -150;
constexpr float kPasswordWaitingY = -200;

constexpr float kPanelSlideTime = 0.5F;
constexpr const char* kSettingsTweens = "gamesettings";

constexpr float kMakeWayTime = 0.25F;
constexpr float kTalkedViewOutX = -500;

constexpr double kStayAfterGame = 6;

/// Brings a panel down from above the window, or sends it back.
void SlideFromTop(Node& panel, bool active) {
    tween::Complete(panel);
    // Anchored y 0 is the place in sight and the panel's own height is the one out of it, so a
    // panel 120 high leaves to y 120.
    tween::AnchoredY(panel, active ? 0 : panel.Height(), kHudSlideTime);
}

}  // namespace

void GameMenuManager::OnCreate() {
    Singleton::OnCreate();
    SetListeners();
    DisableAllTalkMenues();
    ResetTalkMenu();
    NullifyTalkedTypes();
    Restart();
}

void GameMenuManager::SetListeners() {
    SetBiddingListeners();
    SetSocialListeners();
    _refs.settings.settingsButton->onClick.Connect(*this, &GameMenuManager::onSettingsButton);
    // This button has two listeners: one toggles the settings, the other opens SureLeave. The
    // table itself is left only when leaveYesButton calls LeaveTable.
    _refs.settings.leaveLobbyButton->onClick.Connect(*this, &GameMenuManager::onSettingsButton);
    _refs.settings.leaveLobbyButton->onClick.Connect(*this, SureLeave::Open);
    _refs.leaveYesButton->onClick.Connect(*this, &GameMenuManager::LeaveTable);
    // Cancelling only sends the request. The HUD and the waiting are wound up in CanceQueue, once
    // onCancelQueue fires.
    _refs.waitingForPlayers->CancelButton().onClick.Connect(*this,
                                                            [] { FrontEndManager::instance->sendStopWaiting(); });
    FrontEndManager::onCancelQueue.Connect(*this, &GameMenuManager::CanceQueue);
}

// Puts the panels at once where ShowGameUI(false) would slide them, so the first ShowGameUI(true)
// has them come in from outside.
void GameMenuManager::Restart() {
    for (Node* panel : {_refs.scores.globalScoresRect, _refs.lastTrick.lastCardsRect}) {
        panel->anchoredPosition = {0, panel->Height()};
    }
    for (Node* panel : {_refs.scores.rightPlayerScoreRect, _refs.scores.bottomPlayerScoreRect}) {
        panel->anchoredPosition.x = kSeatScoresOutX;
    }
}

// The scores and the room.

void GameMenuManager::setGlobalScores(const TeamScores& scores, int playerTeam) {
    NullifyTalkedTypes();
    // Any team but 0 counts as 1, which keeps both indices within the pair. With scores of 30 and
    // 45 and playerTeam 1, the first text shows 45 and the second 30.
    const size_t own = playerTeam != 0 ? 1 : 0;
    _refs.scores.globalScoreTexts[0]->SetNumber(scores[own]);
    _refs.scores.globalScoreTexts[1]->SetNumber(scores[1 - own]);
}

void GameMenuManager::ResetGlobalScores() {
    setGlobalScores({}, 0);
}

void GameMenuManager::SetScoreEnd(const std::string& roomType) {
    const auto scoreEnd = roomScoreEndValues.find(roomType);
    if (scoreEnd == roomScoreEndValues.end()) {
        // A friends' table has no known target, and the last room's would mislead.
        for (Text* text : _refs.scores.globalMaxScoreTexts) text->SetText({});
        return log::Error("GameMenuManager: key " + roomType + " missing from roomScoreEndValues dictionary");
    }
    for (Text* text : _refs.scores.globalMaxScoreTexts) text->SetText("/" + std::to_string(scoreEnd->second));
}

void GameMenuManager::SetRoomLogo(const std::string& roomType) {
    const auto logos = _refs.logoSprites.find(roomType);
    // An unknown room type keeps the logo already on the table, unlike SetScoreEnd, which clears
    // its texts.
    if (logos == _refs.logoSprites.end()) return;
    _refs.tableLogoImage->sprite = logos->second[currentLanguage == Language::Bulgarian ? 1 : 0];
}

// The panels.

void GameMenuManager::ShowGameUI(bool active) {
    if (active) _closeAfterGame.Stop();  // The last game's going out must not take the new game's HUD.
    SlideFromTop(*_refs.scores.globalScoresRect, active);
    ShowGameUI2(active);
    ShowSocialUI(active);
    tween::AnchoredY(*_refs.friends.passwordRect, active ? kPasswordInGameY : kPasswordWaitingY, kHudSlideTime);
    active ? ShowSettingsButton() : HideSettingsButton();
}

void GameMenuManager::ShowGameUI2(bool active) {
    SlideFromTop(*_refs.lastTrick.lastCardsRect, active);
    for (Node* panel : {_refs.scores.rightPlayerScoreRect, _refs.scores.bottomPlayerScoreRect}) {
        // Stops a slide still under way, as two tweens on one panel would pull its x towards
        // different ends.
        tween::Kill(*panel);
        tween::AnchoredX(*panel, active ? 0 : kSeatScoresOutX, kHudSlideTime);
    }
}

void GameMenuManager::EnableWaitingPanel(bool active) {
    active ? _refs.waitingForPlayers->Enable() : _refs.waitingForPlayers->Disable();
}

void GameMenuManager::ShowSettingsButton() {
    tween::AnchoredX(*_refs.settings.settingsButtonRect, 0, kHudSlideTime);
}

void GameMenuManager::HideSettingsButton() {
    if (_isSettingsOpened) onSettingsButton();  // Without its button nothing could close the panel.
    Node& button = *_refs.settings.settingsButtonRect;
    tween::AnchoredX(button, button.Width(), kHudSlideTime);
}

void GameMenuManager::onSettingsButton() {
    _isSettingsOpened = !_isSettingsOpened;
    // Killing by id stops the panel, the table and the mask together, so a quick second tap turns
    // them round from where they are. It also spares the table's slide along y, which ShowSheet
    // and HideSheet run on the same gameRect.
    tween::Kill(kSettingsTweens);
    for (Node* layer : {_refs.settings.settingsRect.get(), _refs.gameRect.get()}) {
        tween::AnchoredX(*layer, _isSettingsOpened ? -kSettingsWidth : 0, kPanelSlideTime).Id(kSettingsTweens);
    }
    Node& mask = *_refs.settings.settingsDarkMaskRect;
    // The two anchors move apart from the centre to opposite corners, so the mask grows out of the
    // middle until it stretches over its parent, and shrinks back the same way.
    tween::AnchorMin(mask, _isSettingsOpened ? anchor::kBottomLeft : anchor::kCentre, kPanelSlideTime)
        .Ease(ease::OutExpo)
        .Id(kSettingsTweens);
    tween::AnchorMax(mask, _isSettingsOpened ? anchor::kTopRight : anchor::kCentre, kPanelSlideTime)
        .Ease(ease::OutExpo)
        .Id(kSettingsTweens);
}

void GameMenuManager::AvatarButtonListener() {
    _refs.ownSeat.avatarMenu->IsOpen() ? HideAvatarMenu() : ShowAvatarMenu();
}

// Makes room by shrinking the level and the contra view to nothing and pushing the contract marker
// out to x -500. HideAvatarMenu must undo each of these, so a piece added here needs its way back
// there.
void GameMenuManager::ShowAvatarMenu() {
    const OwnSeat& seat = _refs.ownSeat;
    seat.avatarMenu->Show();
    for (Node* piece : {seat.userLevel, seat.contraView})
        tween::Scale(*piece, 0.0F, kMakeWayTime).Ease(ease::InOutBack);
    tween::AnchoredX(*seat.talkedView, kTalkedViewOutX, kPanelSlideTime);
}

// ShowSheet and ShowPlayerPanel call this without asking whether the menu is open. Pieces already
// at rest are then just sent to the scale and place they hold.
void GameMenuManager::HideAvatarMenu() {
    const OwnSeat& seat = _refs.ownSeat;
    seat.avatarMenu->Hide();
    for (Node* piece : {seat.userLevel, seat.contraView}) tween::Scale(*piece, 1.0F, kMakeWayTime).Ease(ease::OutBack);
    tween::AnchoredX(*seat.talkedView, kTalkedViewX, kPanelSlideTime).Ease(ease::OutBack);
}

// A friends' table.

void GameMenuManager::ShowFriendsPopup() {
    _refs.friends.friendsPopup->Show();
}

void GameMenuManager::HideFriendsPopup() {
    _refs.friends.friendsPopup->Hide();
}

void GameMenuManager::SetCopyPasswordButtonActive(bool active) {
    _refs.friends.passwordRect->SetActive(active);
}

void GameMenuManager::ShowPasswordTooltip() {
    _refs.friends.passwordToolTip->SetActive(true);
}

void GameMenuManager::HidePasswordToolTip() {
    _refs.friends.passwordToolTip->SetActive(false);
}

void GameMenuManager::SetPasswordTooltipText(const std::string& text) {
    _refs.friends.passwordToolTipText->SetText(text);
}

void GameMenuManager::SetSelectPartnerTextActive(bool active) {
    _refs.friends.selectPartnerText->SetActive(active);
}

// The way out.

void GameMenuManager::GameEnded(bool win, int myScore, int enemyScore, const GlobalScore& result) {
    const bool isTraining = GameManager::roomType == room::kTraining;
    // The handle is kept so that ShowGameUI(true) can stop the wait if a new game begins within
    // the six seconds.
    _closeAfterGame = StartRoutine(CloseAfterGame(isTraining));
    if (!isTraining) GameEnd::Show(win, myScore, enemyScore, result);
}

// Takes isTraining by value, so the choice made when the game ended holds even if
// GameManager::roomType changes during the wait. Only a training goes to the menu from here.
Routine GameMenuManager::CloseAfterGame(bool isTraining) {
    co_await Seconds{kStayAfterGame};
    ShowGameUI(false);
    if (isTraining) MenuManager::GoMenuFromGame();
}

void GameMenuManager::LeaveTable() {
    // Must come first: a CloseAfterGame still waiting would otherwise hide the HUD later and,
    // after a training, go to the menu a second time.
    StopAllRoutines();
    ShowGameUI(false);
    MenuManager::LeaveLobby();
}

void GameMenuManager::CanceQueue() {
    LeaveTable();
    GameManager::instance->EndWaiting();
}

}  // namespace orvenda
