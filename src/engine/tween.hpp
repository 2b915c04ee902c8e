#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ease.hpp"
#include "engine/geometry.hpp"
#include "engine/guard.hpp"
#include "engine/handle.hpp"
#include "engine/routine.hpp"

namespace orvenda {

class CanvasGroup;
class Graphic;
class Image;
class Node;
struct TweenState;

enum class Loop : std::uint8_t { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

/// A running animation of one value, made by a function of `tween::` and tuned in the same statement:
///
///     tween::Scale(*card, 1.2F, kGrowTime).Ease(ease::OutBack).Delay(0.1F).Id("deal").OnComplete([this] { Next(); });
///
/// It reads its start value when its delay ends, goes on while its target is inactive, and ends with its target. Of two
/// tweens of one value the later wins. A `Tween` is a weak handle: once the animation has ended, calls do nothing.
/// A routine can `co_await` it.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    /// Out-quad unless set.
    Tween Ease(Easing easing) const;
    /// A curve stretched over the tween's duration.
    Tween Ease(const Curve& curve) const;
    Tween Delay(float seconds) const;
    /// Plays `count` times in all, or `kForever`; the delay passes once.
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    /// A global name by which a group of tweens is killed.
    Tween Id(std::string id) const;
    /// Ends the tween also when `owner` goes, for callbacks into something that may not live as long as the target.
    Tween OwnedBy(const Tracked& owner) const;

    /// When the delay has ended.
    Tween OnStart(Action callback) const;
    /// After each change of the value.
    Tween OnUpdate(Action callback) const;
    /// At the end of each loop.
    Tween OnStep(Action callback) const;
    Tween OnComplete(Action callback) const;

    bool IsActive() const;
    /// Stops it where it is, without callbacks.
    void Kill() const;
    /// Jumps to the end value and calls the completion. An endless tween is just killed.
    void Complete() const;

    bool await_ready() const { return !IsActive(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const noexcept {}

private:
    std::weak_ptr<TweenState> _state;
};

/// The first argument is the tween's target, by which `Kill` and `Complete` find it; times are seconds.
namespace tween {

Tween AnchoredPosition(Node& node, Vec2 to, float time);
Tween AnchoredX(Node& node, float to, float time);
Tween AnchoredY(Node& node, float to, float time);
Tween LocalPosition(Node& node, Vec2 to, float time);
Tween LocalX(Node& node, float to, float time);
Tween LocalY(Node& node, float to, float time);
Tween WorldPosition(Node& node, Vec2 to, float time);
Tween SizeDelta(Node& node, Vec2 to, float time);
Tween AnchorMin(Node& node, Vec2 to, float time);
Tween AnchorMax(Node& node, Vec2 to, float time);
Tween Scale(Node& node, Vec2 to, float time);
Tween Scale(Node& node, float to, float time);

/// About z, the shorter way round.
Tween Rotate(Node& node, float toDegrees, float time);
/// About z, through the whole difference, even beyond 360 degrees.
Tween RotateFully(Node& node, float toDegrees, float time);
Tween RotateBy(Node& node, float degrees, float time);
/// About y, through the whole difference.
Tween Turn(Node& node, float toDegrees, float time);
/// Rattles about z by up to `strength` degrees, `vibrato` times a second, dying down to where it began. `randomness`,
/// from 0 to 180, makes the swings uneven.
Tween ShakeRotation(Node& node, float time, float strength, int vibrato, float randomness);

Tween Tint(Graphic& graphic, Color to, float time);
Tween Fade(Graphic& graphic, float alpha, float time);
Tween Fade(CanvasGroup& group, float alpha, float time);
Tween Fill(Image& image, float amount, float time);

/// Any field of `target`, such as a source's volume.
Tween Field(const Tracked& target, float& field, float to, float time);
/// Any number: `write` is handed each value from `from` to `to`.
Tween Value(const Tracked& target, float from, float to, float time, std::function<void(float)> write);
/// A whole number, rounded to the nearest.
Tween Count(const Tracked& target, int from, int to, float time, std::function<void(int)> write);
/// A delayed call. Unlike a routine it outlasts its target's deactivation.
Tween Call(const Tracked& target, float delay, Action callback);

/// Stops the tweens of one target (a node and each of its components are separate targets) or of one id.
void Kill(const Tracked& target);
void Kill(std::string_view id);
/// Kills them after jumping to their end values and calling their completions.
void Complete(const Tracked& target);
void Complete(std::string_view id);
bool IsTweening(const Tracked& target);

}  // namespace tween
}  // namespace orvenda
