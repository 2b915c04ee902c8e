/*
 * Turns calls on a weak handle into changes of the state that the run's `Tweens` owns, and finds
 * the active tweens of a target or an id for the group calls. The setters go through `Set`, which
 * does nothing once the state is gone and returns an equal handle, so that calls can be chained.
 */
#include "engine/tween.hpp"

#include "engine/run_state.hpp"
#include "engine/tweens.hpp"

namespace orvenda {
namespace {

template <class Field, class Value>
Tween Set(const std::weak_ptr<TweenState>& handle, Field TweenState::*field, Value&& value) {
    if (const auto state = handle.lock()) (*state).*field = std::forward<Value>(value);
    return Tween{handle};
}

std::vector<Tween> TweensOf(const Tracked& target) {
    return PerRun<Tweens>().Where([&target](const TweenState& state) { return state.target == &target; });
}

std::vector<Tween> TweensOf(std::string_view id) {
    // Without the check an empty id would match the tweens that were never given one.
    return PerRun<Tweens>().Where([id](const TweenState& state) { return !id.empty() && state.id == id; });
}

}  // namespace

Tween Tween::Ease(Easing easing) const {
    return Set(_state, &TweenState::easing, easing);
}

Tween Tween::Ease(const Curve& curve) const {
    return Set(_state, &TweenState::curve, curve);
}

Tween Tween::Delay(float seconds) const {
    return Set(_state, &TweenState::delay, seconds > 0 ? seconds : 0);
}

Tween Tween::Loops(int count, Loop kind) const {
    Set(_state, &TweenState::loopKind, kind);
    // A count of 0 becomes 1 and a negative one `kForever`, so `TweenState` can take any other
    // count as at least one loop.
    return Set(_state, &TweenState::loops, count < 0 ? kForever : std::max(count, 1));
}

Tween Tween::Id(std::string id) const {
    return Set(_state, &TweenState::id, std::move(id));
}

Tween Tween::OwnedBy(const Tracked& owner) const {
    return Set(_state, &TweenState::owner, Handle<const Tracked>{&owner});
}

Tween Tween::OnStart(Action callback) const {
    return Set(_state, &TweenState::onStart, std::move(callback));
}

Tween Tween::OnUpdate(Action callback) const {
    return Set(_state, &TweenState::onUpdate, std::move(callback));
}

Tween Tween::OnStep(Action callback) const {
    return Set(_state, &TweenState::onStep, std::move(callback));
}

Tween Tween::OnComplete(Action callback) const {
    return Set(_state, &TweenState::onComplete, std::move(callback));
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

void Tween::Kill() const {
    // Just a mark: `Tweens::Advance` removes the state after its walk, so a callback may kill
    // tweens in the middle of it.
    Set(_state, &TweenState::hasEnded, true);
}

void Tween::Complete() const {
    if (const auto state = _state.lock()) state->Complete();
}

void Tween::await_suspend(Routine::Frame frame) const {
    // The condition comes true alike on completion, on a kill and when the target goes.
    ResumeWhen(frame, [awaited = *this] { return !awaited.IsActive(); });
}

namespace tween {

void Kill(const Tracked& target) {
    for (const Tween& found : TweensOf(target)) found.Kill();
}

void Kill(std::string_view id) {
    for (const Tween& found : TweensOf(id)) found.Kill();
}

void Complete(const Tracked& target) {
    // `TweensOf` returns a list of its own, so completions may add tweens without disturbing this
    // loop; the added ones are not completed.
    for (const Tween& found : TweensOf(target)) found.Complete();
}

void Complete(std::string_view id) {
    for (const Tween& found : TweensOf(id)) found.Complete();
}

bool IsTweening(const Tracked& target) {
    return !TweensOf(target).empty();
}

}  // namespace tween
}  // namespace orvenda
