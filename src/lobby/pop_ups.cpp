/*
 * Opens the shared pop-ups through static calls that reach the one `instance`, so the component
 * must have been created before any of them is used. The buttons and server events are connected
 * in `OnStart`. Two timed routines run beside this: one ends a waiting screen whose time is up,
 * the other is restarted by each server message and begins reconnecting when messages stop. A
 * third holds back the notice of an expired VIP status.
 */
#include "lobby/pop_ups.hpp"

#include "engine/engine.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "lobby/menu_manager.hpp"
#include "lobby/offers.hpp"
#include "net/front_end_manager.hpp"
#include "platform/device.hpp"
#include "platform/log.hpp"
#include "platform/services.hpp"
#include "store/iap_manager.hpp"
#include "store/real_card_gift_submit_form.hpp"
#include "table/game_manager.hpp"

namespace orvenda {
namespace {

// The order gives the error codes their meaning: 0, 1 and 2.
enum NotEnough : int { kGreen, kRed, kGold };

constexpr float kConnectionTimeout = 7;
constexpr float kReconnectAttemptDelay = 1;

}  // namespace

void PopUps::OnStart() {
    const auto on = [this](Button* button, auto action) { button->onClick.Connect(*this, action); };
    on(_refs.buyChipsButton, [this] {
        if (RequireStore()) LeaveFor(menu::kBuyChips, *_refs.notEnoughRed);
    });
    on(_refs.buyChipsGreenButton, [this] {
        if (RequireStore()) LeaveFor(menu::kBuyChipsVip, *_refs.notEnoughGreen);
    });
    on(_refs.freeChipsButton, [this] { LeaveFor(menu::kFreeChips, *_refs.notEnoughRed); });
    on(_refs.exitNotEnoughButton, &PopUps::OnNotEnoughExit);
    on(_refs.exitNotEnoughGreenButton, &PopUps::OnNotEnoughExit);
    // Unlike the other two exits, this one stays where the player is and only hides the pop-up.
    on(_refs.exitNotEnoughGoldButton, [this] { _refs.notEnoughGold->SetActive(false); });
    on(_refs.cancelWaitingButton, &PopUps::OnCancelWaiting);

    FrontEndManager::onOffers.Connect(*this, &PopUps::OnOffers);
    FrontEndManager::instance->OnMessage.Connect(*this, &PopUps::CheckConnection);
    FrontEndManager::onSocketDisconnect.Connect(*this, [this] {
        // The session is over: the login screen takes the place of the attempts.
        _watchdog.Stop();
        _refs.lostConnection->SetActive(false);
    });
    Account::onVIPExpired.Connect(*this, &PopUps::OnVIPExpired);
}

void PopUps::NotEnoughChips(int errorCode) {
    const Refs& refs = instance->_refs;
    if (errorCode == kGreen) refs.notEnoughGreen->SetActive(true);
    if (errorCode == kRed) refs.notEnoughRed->SetActive(true);
    if (errorCode == kGold) refs.notEnoughGold->SetActive(true);
}

bool PopUps::RequireStore() {
    if (IAPManager::IsInitialized()) return true;
    FrontEndManager::instance->GetGameConfig();
    // A time of 0 sets no time-out, so this screen stays until another call hides it or the player
    // cancels.
    SetWaitingScreen(true, 0, false);
    return false;
}

void PopUps::LeaveFor(const char* menuElement, Node& popUp) const {
    MenuManager::GoMenuFromGame();
    MenuManager::StaticSwitchMenuElement(menuElement);
    popUp.SetActive(false);
}

// The red and green pop-ups share this handler, so it hides both without asking which one was
// open.
void PopUps::OnNotEnoughExit() const {
    MenuManager::GoMenuFromGame();
    _refs.notEnoughRed->SetActive(false);
    _refs.notEnoughGreen->SetActive(false);
}

void PopUps::Maintenance() {
    instance->_refs.maintenance->SetActive(true);
}

void PopUps::ExitPopUp() {
    instance->_refs.exit->SetActive(true);
}

void PopUps::VIP_Required() {
    // The pop-up is not remembered for later: once the store is ready, it takes another call to
    // show it.
    if (!IAPManager::IsInitialized()) return FrontEndManager::instance->GetGameConfig();
    instance->_refs.vipRequired->SetActive(true);
}

void PopUps::VIP_Expired() {
    instance->_refs.vipExpired->SetActive(true);
}

void PopUps::OnVIPExpired() {
    MenuManager::SetVIP(false);
    GameManager::instance->ShowPlayerVIP();
    // Stopping the earlier routine keeps a repeated expiry from leaving two notices waiting.
    _vipExpiredNotice.Stop();
    _vipExpiredNotice = StartRoutine(TellVIPExpired());
}

Routine PopUps::TellVIPExpired() {
    // In the lobby the first test already settles it, so the notice comes at once and the table is
    // not asked.
    const Until handIsOver{[] { return !MenuManager::inGame || !GameManager::instance->IsInHand(); }};
    co_await handIsOver;
    if (!Account::isVIP) VIP_Expired();  // Unless it has been bought again meanwhile.
}

void PopUps::VIP_Info() {
    instance->_refs.vipInfo->SetActive(true);
}

void PopUps::VIP_Buy() {
    instance->_refs.vipBuy->SetActive(true);
}

void PopUps::VIP_EditName() {
    instance->_refs.vipEditName->SetActive(true);
}

void PopUps::OpenRealCardSubmitForm() {
    instance->_refs.realCardSubmitForm->Toggle(true);
}

void PopUps::OnOffers(const JsonNode& offers) const {
    // Unknown and repeated types need no filter here, because `Offers::Open` ignores them.
    for (const JsonNode& offer : offers.Elements()) {
        _refs.offers->Open(offer["type"].Int(), offer["showCloseButton"].Bool(), offer["showOkButton"].Bool());
    }
}

void PopUps::ShowToast(std::string_view toastString) {
    Platform().device->ShowToast(toastString);
}

void PopUps::SetWaitingScreen(bool value, float disableTime, bool isGameRequest) {
    PopUps& self = *instance;
    // A second request to show the screen therefore changes neither the running time-out nor
    // whether a game is being waited for.
    if (self._refs.waitingScreen->IsActive() == value) return;
    // A time-out belongs to the request that it was set for, and ends with its screen.
    self._waitingTimeOut.Stop();
    self._refs.waitingScreen->SetActive(value);
    self._refs.waitingForPlayers->SetActive(isGameRequest);
    // `StopWaitingScreenGameWaiting` may have disabled the button during an earlier wait.
    self._refs.cancelWaitingButton->interactable = true;
    // Hiding the screen here with `isGameRequest` false forgets the game request without telling
    // the server; withdrawing it is the work of `EndWaiting`.
    self._isWaitingForGame = isGameRequest;
    if (disableTime != 0) self._waitingTimeOut = self.StartRoutine(self.TimeOutWaiting(disableTime));
}

void PopUps::StopWaitingScreenGameWaiting() {
    // The player has a seat now, and it is the table that gives one up.
    if (std::exchange(instance->_isWaitingForGame, false)) instance->_refs.cancelWaitingButton->interactable = false;
}

Routine PopUps::TimeOutWaiting(float seconds) {
    co_await Seconds{seconds};
    EndWaiting();
}

void PopUps::OnCancelWaiting() {
    // The time-out must stop first, or it could later close a waiting screen that belongs to a
    // newer request.
    _waitingTimeOut.Stop();
    EndWaiting();
}

void PopUps::EndWaiting() {
    _refs.waitingScreen->SetActive(false);
    // The exchange means a request is withdrawn at most once. Nothing is sent if it was already
    // answered or the player is in a game.
    if (std::exchange(_isWaitingForGame, false) && !MenuManager::inGame) FrontEndManager::instance->sendStopWaiting();
}

// Every message starts the countdown afresh. With messages at 0 s and 5 s and then silence, the
// overlay appears at 12 s and the first reconnect attempt follows at 13 s.
void PopUps::CheckConnection() {
    _watchdog.Stop();
    _refs.lostConnection->SetActive(false);
    _watchdog = StartRoutine(WatchConnection());
}

Routine PopUps::WatchConnection() {
    co_await Seconds{kConnectionTimeout};
    const Handle<Node> overlay = _refs.lostConnection.get();
    overlay->SetActive(true);
    // The loop has no exit of its own. It ends when `_watchdog` is stopped, by the next message or
    // by the socket's disconnect event.
    while (true) {
        co_await Seconds{kReconnectAttemptDelay};
        log::Error("Reconnect attempt");
        FrontEndManager::instance->ReconnectSocket([overlay] { overlay->SetActive(false); });
    }
}

}  // namespace orvenda
