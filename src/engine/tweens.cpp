/*
 * Steps a run's tweens frame by frame: a state turns its elapsed time into a loop number and a
 * share of that loop, sets the value and calls back. A callback may end the tween at any point, so
 * activity is checked again before what follows. Ended states are removed after the walk.
 */
#include "engine/tweens.hpp"

#include <algorithm>

#include "engine/clock.hpp"

namespace orvenda {
namespace {

/// A loop of no length ends with every frame.
constexpr double kShortestDuration = 1e-6;

}  // namespace

void TweenState::Advance(double seconds) {
    _elapsed += seconds;
    const double time = _elapsed - delay;
    if (time + Clock::kSlack < 0) return;
    Begin();

    // With no delay, a duration of 0.5 and 1.2 seconds elapsed, this is loop 2, and the share
    // within it is 0.4.
    const double loop = std::floor((time + Clock::kSlack) / duration);
    if (loops != kForever && loop >= loops) {
        PoseAt(loops - 1, 1);
        Notify(onStep);
        if (!IsActive()) return;
        // Set first, so that the callback finds the tween ended; `Notify` would then refuse, hence
        // the direct call.
        hasEnded = true;
        if (onComplete) Guarded(onComplete);
        return;
    }
    // The slack can begin a loop a moment early, which would make the share negative.
    PoseAt(loop, std::max(time / duration - loop, 0.0));
    // A frame that spans several loops raises this once.
    if (loop > std::exchange(_loopsDone, loop)) Notify(onStep);
}

void TweenState::Complete() {
    if (!IsActive()) return;
    if (loops == kForever) {
        hasEnded = true;
    } else if (!std::exchange(_isCompleting, true)) {  // Its own callbacks may ask again.
        Advance(std::max(delay + duration * loops - _elapsed, 0.0));
    }
}

void TweenState::Begin() {
    if (_pose) return;
    _pose = begin();
    Notify(onStart);
}

void TweenState::PoseAt(double loop, double time) {
    if (!IsActive()) return;
    // Odd loops run backwards, so a yoyo of two loops ends at its start value.
    if (loopKind == Loop::Yoyo && std::fmod(loop, 2) != 0) time = 1 - time;
    double progress = time;
    if (!curve.IsEmpty()) {
        progress = curve.Evaluate(static_cast<float>(time) * curve.Length());
    } else if (time > 0 && time < 1) {
        // The ends bypass the easing and so are met exactly.
        progress = easing(static_cast<float>(time));
    }
    // From 0 to 10, halfway through loop 2, the progress of 2.5 gives 25.
    if (loopKind == Loop::Incremental) progress += loop;
    Guarded([&] { _pose(progress); });
    Notify(onUpdate);
}

void TweenState::Notify(const Action& callback) const {
    if (callback && IsActive()) Guarded(callback);
}

Tween Tweens::Add(const Tracked& target, float duration, std::function<TweenState::Pose()> begin) {
    const auto& state = _states.emplace_back(std::make_shared<TweenState>());
    state->target = &target;
    state->duration = duration > kShortestDuration ? duration : kShortestDuration;
    state->begin = std::move(begin);
    return Tween{state};
}

void Tweens::Advance(float seconds) {
    // What a callback adds begins with the next frame.
    for (size_t i = 0, count = _states.size(); i < count; ++i) {
        // Reached by index, since an `Add` from a callback may reallocate the vector.
        if (_states[i]->IsActive()) _states[i]->Advance(seconds);
    }
    std::erase_if(_states, [](const auto& state) { return !state->IsActive(); });
}

std::vector<Tween> Tweens::Where(const std::function<bool(const TweenState&)>& matches) const {
    std::vector<Tween> found;
    for (const auto& state : _states) {
        if (state->IsActive() && matches(*state)) found.emplace_back(state);
    }
    return found;
}

int Tweens::LiveCount() const {
    return static_cast<int>(std::ranges::count_if(_states, &TweenState::IsActive));
}

}  // namespace orvenda
