// MenuManager: the sign-in screens and the menu elements.
#include "engine/camera.hpp"
#include "engine/canvas.hpp"
#include "engine/node.hpp"
#include "foundation/audio/music_manager.hpp"
#include "foundation/event_system_manager.hpp"
#include "lobby/login_loading.hpp"
#include "lobby/menu_manager.hpp"
#include "lobby/pop_ups.hpp"
#include "net/front_end_manager.hpp"
#include "platform/log.hpp"
#include "store/ads_manager.hpp"
#include "store/buy_chips.hpp"
#include "tournaments/badges/badges.hpp"
#include "tournaments/tournament_manager.hpp"

namespace orvenda {
namespace {

constexpr float kSlideTime = 0.5F;
// Directions are factors of the screen's width. With a width of 1920, leftwards sends the leaving
// screen to -1920 and brings the next one in from 1920.
constexpr float kLeftwards = -1;
constexpr float kRightwards = 1;
constexpr float kLoadingBarLinger = 0.2F;

/// The game pick's tiles take this long to show their click.
constexpr float kTileClickTime = 0.45F;
// The new element starts this long after the old one, so the old one is always the first to finish
// its slide.
constexpr float kRiseDelay = 0.15F;
constexpr float kBlinkTime = 0.15F;
// Counted from the start of the fade out, so it must not be less than `kBlinkTime`, or the two
// fades would overlap. With 0.15 and 0.25 the page is fully hidden for 0.1 seconds.
constexpr float kBlinkReturnDelay = 0.25F;

float ScreenWidth() {
    return Camera::CanvasSize().x;
}

Tween SlideX(Node& screen, float x, float time = kSlideTime) {
    return tween::LocalX(screen, x, time).Ease(ease::OutCubic);
}

}  // namespace

// Prepares the target first, then raises the signals, then slides. Each early return before the
// signals leaves the current element where it is.
void MenuManager::SwitchMenuElement(const std::string& elementsName) {
    if (!_canClick) return;
    Node* target = MenuElementNamed(elementsName);
    if (!target) {
        log::Warning("There is no menu element named " + elementsName);
        return;
    }

    if (target == _refs.buyChipsRect) {
        if (!PopUps::RequireStore()) return;
        BuyChips::Appear(true);
        // Both store names lead to the same node, so the name is what picks the tab.
        BuyChips::EnableTab(elementsName == menu::kBuyChipsVip ? BuyChips::kVipTab : BuyChips::kRedTab);
    }
    // These requests go out on each accepted call, even when the free chips are already on screen.
    if (target == _refs.freeChipsRect) {
        AdsManager::Instance()->LoadFreeChips();
        FrontEndManager::instance->post_tryViewVideo();
    }
    if (target == _refs.tournamentRect) {
        const bool isOpen = Account::level >= TournamentManager::minLevel;
        _refs.tournamentScrollerGameobject->SetActive(isOpen);
        _refs.tournamentUnlockGameobject->SetActive(!isOpen);
    } else {
        TournamentManager::CloseToStartGame();  // Its screens would hide the store from a player who is short of chips.
    }

    // The three tests look at the element that is being left, so they have to run before
    // `SlideMenuElements` replaces `_currentMenuElement`.
    if (_currentMenuElement != _refs.cashGamesRect) OnCashGamesEnter.Emit(elementsName);
    if (_currentMenuElement == _refs.gamePickRect) OnGamePickExit.Emit(elementsName);
    if (_currentMenuElement == _refs.cashGamesRect) OnCashGamesExit.Emit(elementsName);
    // Asking for the VIP tab while the store is open ends here, with the tab changed and nothing
    // moved. Sliding would treat one node as both the old and the new element, and its exit would
    // deactivate it.
    if (target == _currentMenuElement) return;

    const bool isBehindTile = target == _refs.cashGamesRect || target == _refs.tournamentRect;
    SlideMenuElements(*target, isBehindTile ? kTileClickTime : 0);
    _currentMenuElementName = elementsName;
}

void MenuManager::OpenStore(int tab) {
    SwitchMenuElement(menu::kBuyChips);
    // Has to follow the switch, which selects the red tab itself for `kBuyChips`.
    BuyChips::EnableTab(tab);
}

void MenuManager::OnDiscountButtonClick() {
    OpenStore(BuyChips::kRedTab);
}

Node* MenuManager::MenuElementNamed(std::string_view name) const {
    if (name == menu::kGamePick) return _refs.gamePickRect;
    if (name == menu::kCashGames) return _refs.cashGamesRect;
    if (name == menu::kTournament) return _refs.tournamentRect;
    if (name == menu::kBuyChips || name == menu::kBuyChipsVip) return _refs.buyChipsRect;
    if (name == menu::kFreeChips) return _refs.freeChipsRect;
    if (name == menu::kBadges) return _refs.badgesRect;
    return nullptr;
}

// Without a delay the old element moves from 0 to 0.5 seconds and the new one from 0.15 to 0.65.
// Behind a tile's 0.45 that becomes 0.45 to 0.95 and 0.6 to 1.1. The page blinks over the start of
// the exchange.
void MenuManager::SlideMenuElements(Node& target, float delay) {
    _canClick = false;
    Blink(*_refs.submenu1CanvasGroup, delay, kBlinkReturnDelay);
    Node& previous = *std::exchange(_currentMenuElement, &target);
    target.SetActive(true);
    if (&target == _refs.buyChipsRect) BuyChips::Appear(false);

    // The old element leaves upwards to 1400, then jumps to -1400 while out of sight, so that its
    // next entry rises from below again.
    tween::LocalY(previous, menu::kScreenHeight, kSlideTime).Ease(ease::OutCubic).Delay(delay).OnComplete([&previous] {
        previous.SetLocalPosition({0, -menu::kScreenHeight});
        previous.SetActive(false);
    });
    tween::AnchoredPosition(target, {}, kSlideTime).Ease(ease::OutCubic).Delay(delay + kRiseDelay).OnComplete([this] {
        // Clicks come back with the later of the two slides. By then the old element is parked and
        // inactive, so a quick switch back to it cannot meet its own exit still running.
        _canClick = true;
    });
}

void MenuManager::Blink(CanvasGroup& page, float delay, float returnDelay) {
    tween::Fade(page, 0, kBlinkTime).Ease(ease::OutCubic).Delay(delay);
    tween::Fade(page, 1, kBlinkTime).Ease(ease::OutCubic).Delay(delay + returnDelay);
}

void MenuManager::toGuest() {
    SlideSignIn(*_refs.loginRect, kLeftwards, *_refs.guestRect);
}

void MenuManager::toGuest2() {
    SlideSignIn(*_refs.guestRect, kLeftwards, *_refs.guest2Rect);
}

void MenuManager::toGuestfromGuest2() {
    SlideSignIn(*_refs.guest2Rect, kRightwards, *_refs.guestRect);
}

void MenuManager::toLogin() {
    SlideSignIn(*_refs.guestRect, kRightwards, *_refs.loginRect);
}

// Both screens move by one width in the same time, so they travel edge to edge. Only the arriving
// one has a completion, which hides the one that left and allows clicks again.
void MenuManager::SlideSignIn(Node& leaving, float direction, Node& coming) {
    if (!_canClick) return;
    _canClick = false;
    coming.SetActive(true);
    // The window may have changed its shape since the screen was parked.
    coming.SetLocalPosition({-direction * ScreenWidth(), 0});
    SlideX(leaving, direction * ScreenWidth());
    SlideX(coming, 0).OnComplete([this, &coming] { ShowOnlySignInScreen(coming); });
}

// Also ends the lock that the slide took. `toMain` passes the main screen, which matches none of
// the three, so all the sign-in screens are hidden.
void MenuManager::ShowOnlySignInScreen(const Node& screen) {
    _canClick = true;
    for (Node* other : {_refs.loginRect, _refs.guestRect, _refs.guest2Rect}) {
        if (other != &screen) other->SetActive(false);
    }
}

// Does not test `_canClick`, because a finished login has to reach the lobby even if a sign-in
// screen is still sliding.
void MenuManager::toMain() {
    _canClick = false;
    _refs.mainRect->SetActive(true);
    _refs.guest2Rect->SetLocalPosition({-ScreenWidth(), 0});
    // A slide of zero length puts the main screen in place without a visible move, and still runs
    // the completion that hides the sign-in screens.
    SlideX(*_refs.mainRect, 0, 0).OnComplete([this] {
        ShowOnlySignInScreen(*_refs.mainRect);
        EventSystemManager::Instance()->TurnOn();
    });
    LoginLoading::Stop(kLoadingBarLinger);
    MusicManager::instance->PlayMusic();
}

void MenuManager::logout() {
    Badges::instance->SetReInitializeAllowed(true);  // Whoever signs in next has badges of their own.
    // The screens change places only once the fade is opaque. The login screen must be activated
    // again, as `toMain` switched it off, and the others go back to the right, where `MenuInit`
    // first parked them.
    FadeScreen(1).OnComplete([this] {
        _refs.loginRect->SetActive(true);
        SlideX(*_refs.loginRect, 0);
        for (Node* screen : {_refs.mainRect, _refs.guestRect, _refs.guest2Rect}) {
            screen->SetLocalPosition({ScreenWidth(), 0});
        }
        FadeScreen(0);
    });
}

void MenuManager::UpperPanel_Up() {
    instance->_refs.upperPanelCanvas->sortingOrder = menu::kUpperPanelRaisedOrder;
}

void MenuManager::UpperPanel_Down() {
    instance->_refs.upperPanelCanvas->sortingOrder = menu::kUpperPanelOrder;
}

}  // namespace orvenda
