/*
 * Locks the fast game's video button for a given time and shows the time that is left. A positive
 * time starts an endless one-second tween, and each step takes a second off, refreshes the clock
 * and, when nothing is left, unlocks the button and kills the tween. The clock text can also be
 * asked for without a pop-up, and is then that of 0.
 */
#include "store/fast_game_popup.hpp"

#include "engine/run_state.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "store/ads_manager.hpp"
#include "store/clock_text.hpp"

namespace orvenda {
namespace {

constexpr float kTickTime = 1;
constexpr int kTickMilliseconds = 1000;

const RunReset resetFastGame{FastGamePopup::videoViewed};

}  // namespace

void FastGamePopup::OnStart() {
    _refs.videoButton->onClick.Connect(*this, [] { AdsManager::Instance()->ShowFastGame(); });
}

std::string FastGamePopup::TimeLeftText() {
    return ClockText(instance ? instance->_timeLeft : 0);
}

void FastGamePopup::Init(int milliseconds) {
    _refs.videoButton->interactable = milliseconds <= 0;
    if (milliseconds <= 0) return;

    _timeLeft = milliseconds;
    ShowTimeLeft();
    // A tween, unlike a routine, goes on while the node is inactive.
    _timer.Kill();
    _timer = tween::Value(*this, 0, 1, kTickTime, [](float) {}).Loops(kForever).OnStep([this] { OnTick(); });
}

void FastGamePopup::OnTick() {
    _timeLeft -= kTickMilliseconds;
    ShowTimeLeft();
    // From 2500 the steps give 1500, 500 and -500, so a started second costs a whole tick.
    if (_timeLeft > 0) return;
    _refs.videoButton->interactable = true;
    _timer.Kill();
}

void FastGamePopup::ShowTimeLeft() const {
    _refs.timer->SetActive(_timeLeft > 0);
    _refs.timerText->SetText(TimeLeftText());
}

}  // namespace orvenda
