#include "foundation/count_down_timer.hpp"

namespace orvenda {
namespace {

// It has its own copy of everything, since it may outlive the timer that started it.
Routine CountDown(double remaining, float interval, CountDownTimer::Tick onTick) {
    while (remaining > 0) {
        remaining -= interval;
        onTick(static_cast<float>(remaining));
        co_await Seconds(interval);
    }
}

}  // namespace

CountDownTimer::CountDownTimer(float duration, float interval, Component& host, Tick onTick)
    : _duration{duration}, _interval{interval}, _mono{&host}, _onTick{std::move(onTick)} {}

void CountDownTimer::Start() {
    // The first tick may stop this timer, or destroy it, before the routine's handle is known.
    const auto run = _latest = std::make_shared<Run>();
    run->routine = _mono->StartRoutine(CountDown(_duration, _interval, _onTick));
    if (run->isStopped) run->routine.Stop();
}

void CountDownTimer::Stop() {
    if (!_latest) return;
    _latest->isStopped = true;
    _latest->routine.Stop();
}

}  // namespace orvenda
