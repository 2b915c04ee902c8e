#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween.hpp"

namespace orvenda {

/// One running tween.
struct TweenState {
    /// Sets the value for a progress, which is 0 at the start value and 1 at the end value.
    using Pose = std::function<void(double progress)>;

    bool IsActive() const { return !hasEnded && target && (!owner || *owner); }
    void Advance(double seconds);
    void Complete();

    Handle<const Tracked> target;
    std::optional<Handle<const Tracked>> owner;
    std::function<Pose()> begin;  ///< Reads the start value.
    double duration = 0;
    double delay = 0;
    Easing easing = ease::OutQuad;
    Curve curve;
    int loops = 1;
    Loop loopKind = Loop::Restart;
    std::string id;
    Action onStart, onUpdate, onStep, onComplete;
    bool hasEnded = false;

private:
    void Begin();
    void PoseAt(double loop, double time);
    void Notify(const Action& callback) const;

    Pose _pose;
    double _elapsed = 0;
    double _loopsDone = 0;
    bool _isCompleting = false;
};

/// Runs the tweens of a run, in the order they were made. Only the engine uses it.
class Tweens {
public:
    Tween Add(const Tracked& target, float duration, std::function<TweenState::Pose()> begin);
    void Advance(float seconds);
    /// The active tweens for which `matches` holds.
    std::vector<Tween> Where(const std::function<bool(const TweenState&)>& matches) const;
    int LiveCount() const;

private:
    std::vector<std::shared_ptr<TweenState>> _states;
};

}  // namespace orvenda
