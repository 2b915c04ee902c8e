#pragma once

#include <functional>
#include <memory>

#include "engine/component.hpp"

namespace orvenda {

/// Counts `duration` seconds down in steps of `interval`, telling `onTick` what remains after each step: a duration of
/// 3 gives 2, 1 and 0, and one of 2.5 ends with -0.5. It runs as a routine of `host` and ends as those do.
class CountDownTimer {
public:
    using Tick = std::function<void(float remaining)>;

    CountDownTimer(float duration, float interval, Component& host, Tick onTick);

    /// The first tick comes inside this call. A count-down that is already running goes on beside the new one.
    void Start();
    /// Ends the count-down of the last `Start`. Any tick may call it, and may then destroy the timer.
    void Stop();

private:
    struct Run {
        RoutineHandle routine;
        bool isStopped = false;
    };

    float _duration;
    float _interval;
    Handle<Component> _mono;
    Tick _onTick;
    std::shared_ptr<Run> _latest;
};

}  // namespace orvenda
