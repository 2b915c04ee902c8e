/*
 * Counts a discount down on a banner and moves the lobby's tiles and scroller out of its way. A
 * configuration sets `_endDate`, from which each new timer takes what is left, so hiding the
 * banner does not stretch the offer. `_timer` exists only while the banner is up, whereas
 * `_hasRoom` stays true when it is merely hidden. The room is given back once the time is over, by
 * the last tick or, without a timer, by `OnFrame`.
 */
#include "store/discount_timer.hpp"

#include "engine/canvas.hpp"
#include "engine/clock.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "foundation/count_down_timer.hpp"
#include "lobby/menu_manager.hpp"
#include "net/front_end_manager.hpp"
#include "store/clock_text.hpp"

namespace orvenda {
namespace {

constexpr int kLowestDiscount = 2;
constexpr float kTickInterval = 1;
constexpr float kFadeTime = 0.25F;
constexpr float kLayoutReturnTime = 0.5F;

using Layout = DiscountTimer::Layout;

// Equal offsets move a tile without resizing it: here 50 units down.
constexpr Layout kTileUnderBanner{0.85F, {0, -50}, {0, -50}};
constexpr Layout kScrollerUnderBanner{2, {560, 160}, {-560, -235}};

Layout Blend(const Layout& from, const Layout& to, float share) {
    return {Lerp(from.scale, to.scale, share), Lerp(from.offsetMin, to.offsetMin, share),
            Lerp(from.offsetMax, to.offsetMax, share)};
}

bool ShowsBanner(const std::string& element) {
    return element == menu::kGamePick || element == menu::kCashGames;
}

}  // namespace

void DiscountTimer::Layout::ApplyTo(Node& node) const {
    node.SetScale(scale);
    // For `kScrollerUnderBanner` this gives (-1120, -395), and with a pivot in the middle the
    // position is (0, -37.5).
    node.sizeDelta = offsetMax - offsetMin;
    node.anchoredPosition = offsetMin + node.sizeDelta * node.pivot;
}

void DiscountTimer::OnStart() {
    MenuManager& lobby = *MenuManager::Instance();
    lobby.OnCashGamesExit.Connect(*this, &DiscountTimer::OnExit);
    lobby.OnGamePickExit.Connect(*this, &DiscountTimer::OnExit);
    lobby.OnCashGamesEnter.Connect(*this, &DiscountTimer::OnEnter);
    lobby.OnGamePickEnter.Connect(*this, &DiscountTimer::OnEnter);
    _refs.button->onClick.Connect(*this, [] { MenuManager::Instance()->OnDiscountButtonClick(); });
    FrontEndManager::onGameConfig.Connect(*this, &DiscountTimer::OnGameConfig);
}

// While the banner is hidden no tick sees the discount end.
void DiscountTimer::OnFrame() {
    // `ScaleDownMenuElements` clears `_hasRoom`, so this starts the return only once.
    if (_hasRoom && !_timer && SecondsLeft() <= 0) ScaleDownMenuElements();
}

void DiscountTimer::OnGameConfig(const JsonNode& json) {
    const int type = json["discount"]["discountType"].Int();
    const int length = json["discount"]["discountTimer"].Int();
    if (type < kLowestDiscount || length <= 0) return;

    _refs.typeText->SetNumber(type);
    _endDate = Clock::WallMilliseconds() + length;
    if (_timer) {
        // The running timer still counts to the old end, so it is replaced, without fading the
        // banner anew.
        StartTimer();
    } else if (ShowsBanner(MenuManager::Instance()->CurrentMenuElementName())) {
        Show();
    }
}

void DiscountTimer::OnEnter(const std::string& currentScreen) {
    if (!_timer && currentScreen == menu::kGamePick && SecondsLeft() > 0) Show();
}

void DiscountTimer::OnExit(const std::string& nextScreen) {
    if (_timer && !ShowsBanner(nextScreen)) Hide();
}

Routine DiscountTimer::show(Action, Action) {
    // Must come before the timer: a first tick that ends the discount starts the return of the
    // layout, which this would kill.
    ScalingMain();
    StartTimer();
    if (!_timer) co_return;  // The first tick was the last.
    tween::Kill(*_refs.canvasGroup);
    co_await tween::Fade(*_refs.canvasGroup, 1, kFadeTime);
    // The banner may have been hidden during the fade, and must not take taps then.
    _refs.button->SetEnabled(_timer != nullptr);
}

Routine DiscountTimer::hide(Action, Action) {
    _refs.button->SetEnabled(false);
    StopTimer();
    tween::Kill(*_refs.canvasGroup);
    co_await tween::Fade(*_refs.canvasGroup, 0, kFadeTime);
}

float DiscountTimer::SecondsLeft() const {
    // Subtracted as integers first, because a float cannot hold a wall clock's milliseconds
    // exactly. Negative once the discount is over.
    return static_cast<float>(_endDate - Clock::WallMilliseconds()) / 1000;
}

void DiscountTimer::StartTimer() {
    StopTimer();
    _timer = std::make_shared<CountDownTimer>(SecondsLeft(), kTickInterval, *this,
                                              [this](float remaining) { OnTimerTick(remaining); });
    _timer->Start();
}

void DiscountTimer::StopTimer() {
    // `_timer` is already empty when `Stop` runs, so the banner counts as hidden from here on.
    if (_timer) std::exchange(_timer, nullptr)->Stop();
}

void DiscountTimer::OnTimerTick(float remaining) {
    // The last part of a second ends the banner, so it never reads "00:00:00"; 59.7 seconds read
    // "00:00:59".
    if (remaining < kTickInterval) {
        ScaleDownMenuElements();
        Hide();
    } else {
        _refs.timerText->SetText(ClockText(static_cast<std::int64_t>(remaining) * 1000));
    }
}

void DiscountTimer::ScalingMain() {
    _hasRoom = true;
    // A return still under way from an earlier discount would go on shrinking the room.
    tween::Kill(*this);
    SetRoom(1);
}

void DiscountTimer::ScaleDownMenuElements() {
    _hasRoom = false;
    tween::Value(*this, 1, 0, kLayoutReturnTime, [this](float share) { SetRoom(share); }).Ease(ease::Linear);
}

// Works from the fixed layouts, not from the nodes' present state, so repeated calls do not add
// up. At 0.5 a tile has scale 0.925 and sits 25 units lower.
void DiscountTimer::SetRoom(float share) const {
    Blend(kTileNormal, kTileUnderBanner, share).ApplyTo(*_refs.tournaments);
    Blend(kTileNormal, kTileUnderBanner, share).ApplyTo(*_refs.cashGames);
    Blend(kScrollerNormal, kScrollerUnderBanner, share).ApplyTo(*_refs.cashGamesScroller);
}

}  // namespace orvenda
