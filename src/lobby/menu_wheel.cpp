// MenuManager: the way to the daily wheel's page and back.
#include "engine/canvas.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "lobby/menu_manager.hpp"
#include "lobby/reward_replies.hpp"
#include "net/front_end_manager.hpp"
#include "store/wheel_controller.hpp"

namespace orvenda {
namespace {

constexpr float kButtonAwayX = 200;
constexpr float kButtonTime = 0.5F;
constexpr float kBarAwayY = 400;
constexpr float kOpenTime = 0.45F;
constexpr float kCloseTime = 0.5F;
constexpr float kPageDelay = 0.15F;
constexpr float kPageFadeTime = 0.15F;
constexpr float kBlinkReturnDelay = 0.3F;
constexpr float kPrizeDelay = 2;
constexpr float kWinnerShowTime = 2;
constexpr float kShineFadeDelay = 1.5F;
constexpr float kWheelLeaveDelay = 3;

}  // namespace

// Hides the button when the reply holds no usable wheel and then leaves the controller as it was,
// so a later valid reply can show the button again.
void MenuManager::event_wheel_data(const JsonNode& json) {
    // The spin that is being shown keeps its sectors.
    if (_isWheelOpen) return;
    const std::optional<WheelData> wheel = ReadWheelData(json);
    Node& button = _refs.wheelMenuButton->GetNode();
    button.SetActive(wheel.has_value());
    if (!wheel) return;
    // Opening the wheel slides the button to `kButtonAwayX` before hiding it. Without this reset
    // it would become active again at that far position.
    button.anchoredPosition.x = _wheelButtonRestX;
    _refs.wheelController->Init(*wheel, kWinnerShowTime);
}

void MenuManager::onWheelButtonClick() {
    // The exchange lets one tap through and swallows further ones during the half-second slide.
    // The flag stays set until `FromSubmenu2ToSubmenu1` ends.
    if (std::exchange(_isWheelOpen, true)) return;
    _refs.wheelGameobject->SetActive(true);
    tween::AnchoredX(_refs.wheelMenuButton->GetNode(), kButtonAwayX, kButtonTime).OnComplete([this] {
        _refs.wheelMenuButton->GetNode().SetActive(false);
        StartRoutine(FromSubmenu1ToSubmenu2());
        _refs.wheelController->StartGrow();
    });
}

// Nobody taps for the two page slides, so they wait for their turn: a refused one would strand the player.
Routine MenuManager::FromSubmenu1ToSubmenu2() {
    while (!_canClick) co_await NextFrame{};
    // `_canClick` serves as a lock over the whole slide: the page routines wait for it, take it
    // and give it back after their last tween.
    _canClick = false;
    Node& menuPage = _refs.submenu1CanvasGroup->GetNode();
    Blink(*_refs.submenu2CanvasGroup, 0, kBlinkReturnDelay);
    tween::Fade(*_refs.submenu1CanvasGroup, 0, 0).Delay(kPageDelay);
    tween::AnchoredX(menuPage, -menuPage.Width(), kOpenTime);
    tween::AnchoredY(_refs.upperPanelCanvas->GetNode(), kBarAwayY, kOpenTime).Ease(ease::InExpo);
    // With its delay this slide takes 0.15 + 0.45 = 0.6 s, longer than the 0.45 s slides above, so
    // awaiting it alone is enough before clicks are allowed again.
    co_await tween::AnchoredX(_refs.submenu2CanvasGroup->GetNode(), 0, kOpenTime).Delay(kPageDelay);
    _canClick = true;
}

Routine MenuManager::FromSubmenu2ToSubmenu1() {
    while (!_canClick) co_await NextFrame{};
    _canClick = false;
    tween::Fade(*_refs.submenu1CanvasGroup, 1, kPageFadeTime).Delay(kPageDelay);
    Blink(*_refs.submenu2CanvasGroup, 0, kBlinkReturnDelay);
    tween::AnchoredX(_refs.submenu1CanvasGroup->GetNode(), 0, kCloseTime);
    co_await tween::AnchoredX(_refs.submenu2CanvasGroup->GetNode(), menu::kWheelPageX, kCloseTime);
    _canClick = true;
    // From here on the button accepts a tap and `event_wheel_data` accepts a new wheel. Clearing
    // the flag earlier would let a reply replace the sectors while the page is still sliding away.
    _isWheelOpen = false;
}

void MenuManager::onWheelRewardStart(int count) {
    tween::AnchoredY(_refs.upperPanelCanvas->GetNode(), 0, kOpenTime).Ease(ease::InExpo);
    // A count of 0 leads to the chip shop and requests the game configuration; any other count
    // leads to the game choice and counts the prize up.
    if (count != 0) {
        SwitchMenuElement(menu::kGamePick);
        chips::CountUp(_refs.wheelController->Prize(), menu::kCountUpTime).Delay(kPrizeDelay);
    } else {
        StartRoutine(FrontEndManager::instance->get_getGameConfig());
        SwitchMenuElement(menu::kBuyChips);
    }
    // The return starts when the count-up, which begins after `kPrizeDelay`, has had its full
    // time. The same delay applies when there is no count-up.
    tween::Call(*this, kPrizeDelay + menu::kCountUpTime, [this] { StartRoutine(FromSubmenu2ToSubmenu1()); });
    _refs.wheelController->FadeShine(kShineFadeDelay);
    _refs.wheelController->DisableAfterDelay(kWheelLeaveDelay);
}

}  // namespace orvenda
