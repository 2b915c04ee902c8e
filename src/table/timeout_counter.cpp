/*
 * Drains a ring around a seat's avatar for the length of a turn and keeps the avatar enlarged
 * meanwhile. Starting a turn stops the previous routine, enlarges the avatars and hands the chosen
 * ring to a new countdown. Running out and being stopped both end in the same reset, which must
 * come after the routine's handle is emptied, since that handle decides whether the avatars may
 * shrink.
 */
#include "table/timeout_counter.hpp"

#include "engine/clock.hpp"
#include "engine/node.hpp"
#include "engine/tween.hpp"
#include "engine/ui/image.hpp"

namespace orvenda {
namespace {

constexpr float kTurnScale = 1.2F;
constexpr float kScaleTime = 0.3F;
constexpr float kTintTime = 0.2F;
constexpr float kStopTintTime = 0.1F;
constexpr float kEarlyEnd = 0.03F;

void Resize(Node& avatar, float scale) {
    tween::Kill(avatar);
    tween::Scale(avatar, scale, kScaleTime).Ease(ease::OutBack);
}

}  // namespace

void TimeoutCounter::Timeout(float time, bool isBot, bool isVIP) {
    // Left running, the old routine would go on draining its ring, and its end would reset the new
    // turn.
    _countdown.Stop();
    ScaleUpAvatar();
    _refs.vipTimeoutBackgroundGameobject->SetActive(isVIP && !isBot);
    if (!isBot && !isVIP) {
        _refs.outerCircleImage->color = _refs.outerColor;
        _refs.innerCircleImage->color = _refs.innerColor;
        TintCircles(_refs.endColor, _refs.endColor, kTintTime);
    }
    _refs.timeoutSimpleImage->fillAmount = _refs.timeoutVIPImage->fillAmount = 0;
    _countdown = StartRoutine(Countdown(isVIP ? _refs.timeoutVIPImage : _refs.timeoutSimpleImage, time));
}

// The ring follows the clock: with `time` 10 the limit is 9.97, so 4.985 seconds in it is half
// full. A `time` of 0.03 or less skips the loop, so the division never meets a limit of 0.
Routine TimeoutCounter::Countdown(Image* ring, float time) {
    const double start = Clock::Now();
    const double limit = time - kEarlyEnd;
    ring->fillAmount = 1;
    co_await NextFrame{};
    while (Clock::Now() - start < limit) {
        ring->fillAmount = static_cast<float>(1 - (Clock::Now() - start) / limit);
        co_await NextFrame{};
    }
    _countdown = {};
    Finish(kTintTime);
}

void TimeoutCounter::StopTimer() {
    std::exchange(_countdown, {}).Stop();
    Finish(kStopTintTime);
}

void TimeoutCounter::Finish(float fadeTime) {
    TintCircles(_refs.outerColor, _refs.innerColor, fadeTime);
    ScaleDownAvatar();
    _refs.timeoutSimpleImage->fillAmount = _refs.timeoutVIPImage->fillAmount = 0;
    _refs.vipTimeoutBackgroundGameobject->SetActive(false);
}

void TimeoutCounter::TintCircles(Color outer, Color inner, float time) const {
    tween::Kill(*_refs.outerCircleImage);
    tween::Kill(*_refs.innerCircleImage);
    tween::Tint(*_refs.outerCircleImage, outer, time);
    tween::Tint(*_refs.innerCircleImage, inner, time);
}

// Only one of the three avatars shows. All are scaled, as which one that is may change during a turn.

void TimeoutCounter::ScaleUpAvatar() {
    for (Node* avatar : {_refs.avatarRect, _refs.vipAvatarRect, _refs.botAvatarRect}) Resize(*avatar, kTurnScale);
}

// Whoever closes the avatar menu has to clear the flag before calling this, or the avatars stay
// large.
void TimeoutCounter::ScaleDownAvatar() {
    if (IsTimerActive() || isAvatarMenuOpen) return;
    for (Node* avatar : {_refs.avatarRect, _refs.vipAvatarRect, _refs.botAvatarRect}) Resize(*avatar, 1);
}

}  // namespace orvenda
