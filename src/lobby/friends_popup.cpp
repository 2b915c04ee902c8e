/*
 * Drives the two sides of the popup from the ticket kept in `Account` and from the server's
 * answers. ShowTicket alone decides between the buying and the starting view, so a purchase only
 * has to update `Account` and call it again. The buttons send requests through FrontEndManager,
 * and its signals bring the permission to create or join, upon which the table's managers are set
 * up and the popup hides. The subscriptions are made once in OnStart and last through hiding, so
 * handlers that concern only a visible popup check `_isShown`.
 */
#include "lobby/friends_popup.hpp"

#include <cmath>

#include "engine/canvas.hpp"
#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "foundation/account.hpp"
#include "lobby/pop_ups.hpp"
#include "localisation/language_manager.hpp"
#include "net/exceptions.hpp"
#include "net/front_end_manager.hpp"
#include "net/redaction.hpp"
#include "net/reporting_service.hpp"
#include "platform/device.hpp"
#include "platform/log.hpp"
#include "platform/services.hpp"
#include "store/chip_ledger.hpp"
#include "store/clock_text.hpp"
#include "store/iap_manager.hpp"
#include "table/game_manager.hpp"
#include "table/game_menu_manager.hpp"

namespace orvenda {
namespace {

constexpr std::int64_t kMillisecondsASecond = 1000;
constexpr float kTicketNameSize = 48;
constexpr float kCountDownSize = 70;
/// How long the server may take to credit gold that has just been paid for.
constexpr double kPaymentDelay = 7;

constexpr int kRefusedForGold = -1;
constexpr int kNotEnoughGoldPopUp = 2;
constexpr int kNoStatus = -1;
constexpr int kWrongPassword = 1;

/// The server's answer to the purchase of a ticket.
struct FriendsGameResponse {
    // A pass without a value becomes an empty string, which ShowTicket treats as having no ticket.
    explicit FriendsGameResponse(const JsonNode& json)
        : success{json["success"].Bool()},
          code{json["code"].Int()},
          friendsGamePass{json["friendsGamePass"].HasValue() ? json["friendsGamePass"].Unquoted() : ""},
          friendsGameTimer{json["friendsGameTimer"].Int()} {}

    bool success;
    int code;
    std::string friendsGamePass;
    int friendsGameTimer;  ///< Milliseconds from now.
};

}  // namespace

void FriendsPopup::OnStart() {
    Translate();
    LanguageManager::OnLanguageChange.Connect(*this, &FriendsPopup::Translate);
    _refs.host.buyNowButton->onClick.Connect(*this, &FriendsPopup::BuyNowButtonListener);
    _refs.host.startGameButton->onClick.Connect(*this, &FriendsPopup::StartGameButtonListener);
    _refs.guest.joinButton->onClick.Connect(*this, &FriendsPopup::JoinButtonListener);
    _refs.cancelButton->onClick.Connect(*this, &FriendsPopup::CancelButtonListener);
    FrontEndManager::instance->onCreateAllow.Connect(*this, &FriendsPopup::OnCreateAllow);
    FrontEndManager::instance->onFriendsAllowPlay.Connect(*this, &FriendsPopup::OnFriendsAllowPlay);
    // The shop's manager may be absent, and then no purchase of gold is listened for.
    if (IAPManager::instance) IAPManager::instance->onGoldChipPurchased.Connect(*this, &FriendsPopup::GoldPurchased);
}

void FriendsPopup::Translate() const {
    _refs.ribbonText->SetText(LanguageManager::Game_Friends());
    _refs.host.buyNowText->SetText(LanguageManager::Friends_BuyNow());
    _refs.host.startGameButtonText->SetText(LanguageManager::Friends_StartGameButton());
    _refs.guest.joinButtonText->SetText(LanguageManager::Friends_JoinButton());
    _refs.guest.rightTitle->SetText(LanguageManager::Friends_JoinGameTitle());
    _refs.guest.rightDescription->SetText(LanguageManager::Friends_JoinGameDescription());
    // This text belongs to the table's menu and not to the popup, but it has to follow a change of
    // language too.
    GameMenuManager::Instance()->SetPasswordTooltipText(LanguageManager::Friends_TapToCopy());
}

Routine FriendsPopup::show(Action /*beforeShow*/, Action /*afterShow*/) {
    // Worked out afresh at each show, because the ticket may have run out while the popup was
    // hidden.
    ShowTicket();
    Platform().device->SetSleepTimeout(platform::kNeverSleep);
    // Clears the error that an earlier attempt to join may have left.
    _refs.guest.errorMessageImage->GetNode().SetActive(false);
    SetShown(true);
    co_return;
}

Routine FriendsPopup::hide(Action /*beforeHide*/, Action /*afterHide*/) {
    SetShown(false);
    // Nothing is lost by stopping: the next show starts a new countdown from the stored end date.
    StopCountDown();
    co_return;
}

void FriendsPopup::SetShown(bool shown) {
    _isShown = shown;
    _refs.canvasGroup->alpha = shown ? 1 : 0;
    // Alpha alone would leave an invisible popup that still catches taps.
    _refs.canvasGroup->interactable = _refs.canvasGroup->blocksRaycasts = shown;
}

// The ticket.

void FriendsPopup::ShowTicket() {
    // Whole seconds, with the fraction dropped: 1999 ms left counts as 1 and is valid, while 999
    // ms counts as 0 and shows the buying view.
    const std::int64_t secondsLeft =
        (Account::friendsGamePasswordEndDate - Clock::WallMilliseconds()) / kMillisecondsASecond;
    const bool isValid = secondsLeft >= 1 && !Account::friendsGamePassword.empty();

    const HostSide& host = _refs.host;
    host.buyNowButton->GetNode().SetActive(!isValid);
    host.priceContent->SetActive(!isValid && Account::friendsGamePrice > 0);
    host.startGameButton->GetNode().SetActive(isValid);
    host.timerDescription->GetNode().SetActive(isValid);
    float& logoX = host.ticketLogo->GetNode().anchoredPosition.x;
    // Sets the sign instead of flipping it, so repeated calls agree: from x = -120 a valid ticket
    // gives 120, and a second call gives 120 again.
    logoX = isValid ? std::abs(logoX) : -std::abs(logoX);

    // Must come before either view is filled, or the old countdown could write over the ticket's
    // name in the shared `timerText`.
    StopCountDown();
    isValid ? ShowStartGameView(secondsLeft) : ShowBuyView();
}

void FriendsPopup::ShowBuyView() const {
    const HostSide& host = _refs.host;
    host.leftTitle->SetText(LanguageManager::Friends_CreateNewGameTitle());
    host.leftDescription->SetText(LanguageManager::Friends_CreateNewGameDescription());
    host.priceText->SetText(LanguageManager::Friends_Price(Account::friendsGamePrice));
    host.timerText->style.size = kTicketNameSize;
    host.timerText->SetText(LanguageManager::Friends_24HourTickets());
}

void FriendsPopup::ShowStartGameView(std::int64_t secondsLeft) {
    const HostSide& host = _refs.host;
    host.leftTitle->SetText(LanguageManager::Friends_StartNewGameTitle());
    host.leftDescription->SetText(LanguageManager::Friends_StartNewGameDescription());
    host.timerDescription->SetText(LanguageManager::Friends_TimerDescription());
    host.timerText->style.size = kCountDownSize;
    // The remaining seconds are rounded before they are turned into milliseconds for ClockText, so
    // 3599.6 is shown as 3600 seconds. The lambda captures the text itself and not the popup.
    _friendsPassTimer.emplace(static_cast<float>(secondsLeft), 1.0F, *this, [text = host.timerText](float remaining) {
        text->SetText(ClockText(std::llround(remaining) * kMillisecondsASecond));
    });
    _friendsPassTimer->Start();
}

// Does nothing if no countdown exists, so callers need not check.
void FriendsPopup::StopCountDown() {
    if (_friendsPassTimer) _friendsPassTimer->Stop();
    _friendsPassTimer.reset();
}

// Buying one.

void FriendsPopup::BuyNowButtonListener() {
    // The exchange returns the old value: the first tap gets false and goes on, and later ones get
    // true and leave. Success and failure both clear the flag, so the player can try again.
    if (std::exchange(_isBuying, true)) return;
    FrontEndManager::instance->GetFriendsGamePassword(
        *this, [this](const std::string& response) { GetPasswordSuccess(response); },
        [this](const std::string& message, std::int64_t statusCode) { GetPasswordFail(message, statusCode); });
}

void FriendsPopup::GetPasswordSuccess(const std::string& response) {
    _isBuying = false;
    log::Error("GetFriendsPassword " + Redact(response));
    const FriendsGameResponse answer{JsonNode::Parse(response)};
    if (answer.success) {
        // The server sends a duration, which becomes an end time on the device's wall clock, the
        // clock that ShowTicket reads. A timer of 86400000 ends 24 hours from now.
        Account::friendsGamePasswordEndDate = Clock::WallMilliseconds() + answer.friendsGameTimer;
        Account::friendsGamePassword = answer.friendsGamePass;
        RememberPassword(answer.friendsGamePass);
        // No new balance is read from the answer, so the price is taken off the local one here,
        // and only after a success.
        chips::Add(ChipType::Yellow, -Account::friendsGamePrice);
        // A hidden popup needs no refresh, as `Account` is already up to date for the next show.
        if (_isShown) ShowTicket();
    } else if (answer.code == kRefusedForGold) {
        PopUps::NotEnoughChips(kNotEnoughGoldPopUp);
    } else {
        // Any other refusal is reported like a failed request, with -1 in place of an HTTP status
        // because the request itself went through.
        GetPasswordFail("Error flag was true in the response. No network or http error", kNoStatus);
    }
}

void FriendsPopup::GetPasswordFail(const std::string& message, std::int64_t statusCode) {
    _isBuying = false;
    ReportingService::Send(GetFriendsPasswordFailedWithException{message, statusCode});
}

void FriendsPopup::GoldPurchased() {
    if (!_isShown) return;
    // A further payment restarts the wait. With payments at 0 and 5 seconds the button comes back
    // at 12; without the stop, the first routine would enable it at 7.
    _paymentDelay.Stop();
    _paymentDelay = StartRoutine(DelayPayment());
}

Routine FriendsPopup::DelayPayment() {
    // Until the gold is credited, a tap could be refused for want of gold that the player has
    // already paid for.
    _refs.host.buyNowButton->interactable = false;
    co_await Seconds{kPaymentDelay};
    _refs.host.buyNowButton->interactable = true;
}

// The way to a table.

void FriendsPopup::StartGameButtonListener() const {
    // Leaves the popup open: it hides only when OnCreateAllow brings the permission.
    FrontEndManager::instance->sendCreateGame();
}

void FriendsPopup::JoinButtonListener() const {
    const std::string password = _refs.guest.passwordInputField->GetText();
    RememberPassword(password);
    // Sent without a check, even if the field is empty; a refusal appears through
    // OnFriendsAllowPlay.
    FrontEndManager::instance->sendJoinGame(password);
}

void FriendsPopup::CancelButtonListener() {
    // Sent at every cancel, whether or not a request is waiting.
    FrontEndManager::instance->sendStopWaiting();
    Hide();
}

void FriendsPopup::OnCreateAllow(const JsonNode& answer) {
    // A refusal changes nothing, so the popup stays open with its start button.
    if (!answer["allowPlay"].Bool()) return;
    GameManager& table = *GameManager::instance;
    table.Master = true;
    table.InitializePartnerSelect();
    RememberPassword(Account::friendsGamePassword);  // Again, since the tokens of many connections crowd secrets out.
    table.SetPasswordText(Account::friendsGamePassword);

    GameMenuManager& menu = *GameMenuManager::Instance();
    menu.SetPasswordTooltipText(LanguageManager::Friends_TapToCopy());
    menu.ShowPasswordTooltip();
    menu.SetCopyPasswordButtonActive(true);
    Hide();
}

void FriendsPopup::OnFriendsAllowPlay(const JsonNode& answer) {
    if (answer["allowPlay"].Bool()) {
        // Only consent hides the popup; after a refusal it stays, so that the player can correct
        // the password and try again.
        Hide();
        GameManager::instance->SetAllUsersLoading(true);
        GameMenuManager::Instance()->EnableWaitingPanel(true);
        return;
    }
    const GuestSide& guest = _refs.guest;
    // Only message 1 means a wrong password and picks sprite 0. Any other number counts as an
    // unavailable table and picks sprite 1.
    const bool isWrong = answer["message"].Int() == kWrongPassword;
    guest.errorMessageImage->sprite = guest.errorMessageSprites[isWrong ? 0 : 1];
    guest.errorMessageImage->GetNode().SetActive(true);
    guest.errorMessageText->SetText(isWrong ? LanguageManager::Friends_WrongPassword()
                                            : LanguageManager::Friends_TableIsUnAvailable());
}

}  // namespace orvenda
