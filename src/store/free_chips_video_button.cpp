/*
 * Drives the clapperboard button from two sides, the server's answers and the pointer. The answers
 * set whether a video is available, which decides the colours, the stick's resting angle and
 * whether the timer's text shows. The pointer handlers animate the press and keep track of whether
 * the pointer is down and inside, and the click handler alone starts the video. Most of the
 * movements share one tween id, so that a new one can end those before it.
 */
#include "store/free_chips_video_button.hpp"

#include "engine/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "net/front_end_manager.hpp"
#include "store/ads_manager.hpp"
#include "store/clock_text.hpp"

namespace orvenda {
namespace {

constexpr const char* kTweenId = "freevideo";
constexpr float kMoveTime = 0.1F;
constexpr float kShutAngle = 0;
constexpr float kOpenAngle = 15;
constexpr float kPressedAngle = 30;
constexpr float kBoardKickAngle = -2;

constexpr float kShakeTime = 0.5F;
constexpr float kShakeStrength = 25;
constexpr int kShakeVibrato = 25;
constexpr float kShakeRandomness = 25;

constexpr float kTickTime = 1;
constexpr int kTickMilliseconds = 1000;

}  // namespace

void FreeChipsVideoButton::OnStart() {
    FrontEndManager::onTryViewVideo.Connect(*this, &FreeChipsVideoButton::OnTryViewVideo);
    FrontEndManager::onGetVideoTime.Connect(*this, &FreeChipsVideoButton::OnGetVideoTime);
}

void FreeChipsVideoButton::OnTryViewVideo(bool canView, int ms) {
    _available = canView;
    if (!canView) RestartCountDown(ms);
    SetCameraState();
}

void FreeChipsVideoButton::OnGetVideoTime(int ms) {
    // A 0 leaves a running count-down alone, and availability is not touched here in either case.
    if (ms != 0) RestartCountDown(ms);
}

void FreeChipsVideoButton::RestartCountDown(int ms) {
    // The old routine goes first, or two of them would write to the same text in turn.
    _countDown.Stop();
    if (IsRunning()) _countDown = StartRoutine(CountDown(ms));
}

Routine FreeChipsVideoButton::CountDown(int ms) {
    // With 2500 the clock shows 2500, 1500 and 500, and the routine ends after three seconds.
    for (; ms > 0; ms -= kTickMilliseconds) {
        _refs.textTimer->SetText(ClockText(ms));
        co_await Seconds{kTickTime};
    }
}

void FreeChipsVideoButton::SetCameraState() const {
    for (Image* part : {_refs.imageBoard, _refs.imageStick}) {
        tween::Tint(*part, _available ? kWhite : _refs.fadeColor, kMoveTime);
    }
    tween::Tint(*_refs.imageTriangle, _available ? kWhite : kClear, kMoveTime);
    tween::Rotate(*_refs.stick, _available ? kOpenAngle : kShutAngle, kMoveTime).Id(kTweenId);
    _refs.textTimer->SetEnabled(!_available);
}

void FreeChipsVideoButton::SwingStick(float degrees) const {
    if (!_available) return;
    tween::Kill(kTweenId);
    tween::Rotate(*_refs.stick, degrees, kMoveTime).Id(kTweenId);
}

void FreeChipsVideoButton::OnClick() const {
    if (_available) {
        SwingStick(kShutAngle);
        // It must come after SwingStick, which kills everything under the id. Its delay lets the
        // stick shut first, and then the board tips by 2 degrees and comes back.
        tween::Rotate(*_refs.board, kBoardKickAngle, kMoveTime).Delay(kMoveTime).Loops(2, Loop::Yoyo).Id(kTweenId);
    } else {
        tween::Kill(kTweenId);
        // A shake that is killed halfway leaves the timer tilted, and the next one would start
        // from that angle.
        _refs.timer->rotation = 0;
        tween::ShakeRotation(*_refs.timer, kShakeTime, kShakeStrength, kShakeVibrato, kShakeRandomness).Id(kTweenId);
    }
}

void FreeChipsVideoButton::OnPointerDown(const PointerEvent&) {
    _pressed = true;
    SwingStick(kPressedAngle);
}

void FreeChipsVideoButton::OnPointerUp(const PointerEvent&) {
    _pressed = false;
    if (_entered) OnClick();
}

void FreeChipsVideoButton::OnPointerEnter(const PointerEvent&) {
    _entered = true;
    if (_pressed) SwingStick(kPressedAngle);
}

void FreeChipsVideoButton::OnPointerExit(const PointerEvent&) {
    _entered = false;
    // Dragging off a pressed button lifts the stick again, and OnPointerUp then plays no clap.
    if (_pressed) SwingStick(kOpenAngle);
}

void FreeChipsVideoButton::OnPointerClick(const PointerEvent&) {
    if (_available) AdsManager::Instance()->ShowFreeChips();
}

}  // namespace orvenda
