/*
 * Makes tweens by handing the run's `Tweens` a function that reads the start value and returns
 * another, which sets the value for a given progress. The first runs when the delay has ended, so
 * a tween starts from what the value is then, not from what it was when the tween was made. Fields
 * are animated by reference through `To` and `By`, and values behind getters and setters through
 * `Through`.
 */
#include <algorithm>
#include <limits>

#include "engine/canvas.hpp"
#include "engine/node.hpp"
#include "engine/random.hpp"
#include "engine/run_state.hpp"
#include "engine/tweens.hpp"
#include "engine/ui/image.hpp"

namespace orvenda::tween {
namespace {

// In doubles, so that the end value is met exactly.
float Mix(float from, float to, double progress) {
    // Progress isn't held to 0 to 1: from 0 to 10, a progress of 1.5 gives 15, which overshooting
    // curves and incremental loops need.
    return static_cast<float>(from + (double{to} - from) * progress);
}

Vec2 Mix(Vec2 from, Vec2 to, double progress) {
    return {Mix(from.x, to.x, progress), Mix(from.y, to.y, progress)};
}

Color Mix(Color from, Color to, double progress) {
    return {Mix(from.r, to.r, progress), Mix(from.g, to.g, progress), Mix(from.b, to.b, progress),
            Mix(from.a, to.a, progress)};
}

// `read` runs once, in the initialiser of `from`, and `write` at every pose with the mixed value.
template <class T, class Read, class Write>
Tween Through(const Tracked& target, Read read, Write write, T to, float time) {
    return PerRun<Tweens>().Add(target, time, [read, write, to] {
        return [write, from = read(), to](double progress) { write(Mix(from, to, progress)); };
    });
}

// Both lambdas refer to the field itself, so it must live as long as `target`, whose end also ends
// the tween.
template <class T>
Tween To(const Tracked& target, T& field, T to, float time) {
    const auto read = [&field] { return field; };
    const auto write = [&field](T value) { field = value; };
    return Through(target, read, write, to, time);
}

// The end is reckoned from the value found at the start: a change of 90 that begins at 30 ends at
// 120.
Tween By(const Tracked& target, float& field, float change, float time) {
    return PerRun<Tweens>().Add(target, time, [&field, change] {
        return [&field, from = field, change](double progress) { field = Mix(from, from + change, progress); };
    });
}

/// A position that a node works out from its placement.
struct Space {
    Vec2 (Node::*get)() const;
    void (Node::*set)(Vec2);
};
constexpr Space kLocal{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Space kWorld{&Node::WorldPosition, &Node::SetWorldPosition};

Tween Move(Node& node, Space space, Vec2 to, float time) {
    const auto read = [&node, space] { return (node.*space.get)(); };
    const auto write = [&node, space](Vec2 position) { (node.*space.set)(position); };
    return Through(node, read, write, to, time);
}

Tween MoveAlong(Node& node, Space space, float Vec2::*axis, float to, float time) {
    const auto read = [&node, space, axis] { return (node.*space.get)().*axis; };
    const auto write = [&node, space, axis](float value) {
        // The position is read anew for each write, so the other axis stays free to be moved by
        // something else meanwhile.
        Vec2 position = (node.*space.get)();
        position.*axis = value;
        (node.*space.set)(position);
    };
    return Through(node, read, write, to, time);
}

}  // namespace

Tween AnchoredPosition(Node& node, Vec2 to, float time) {
    return To(node, node.anchoredPosition, to, time);
}

Tween AnchoredX(Node& node, float to, float time) {
    return To(node, node.anchoredPosition.x, to, time);
}

Tween AnchoredY(Node& node, float to, float time) {
    return To(node, node.anchoredPosition.y, to, time);
}

Tween LocalPosition(Node& node, Vec2 to, float time) {
    return Move(node, kLocal, to, time);
}

Tween LocalX(Node& node, float to, float time) {
    return MoveAlong(node, kLocal, &Vec2::x, to, time);
}

Tween LocalY(Node& node, float to, float time) {
    return MoveAlong(node, kLocal, &Vec2::y, to, time);
}

Tween WorldPosition(Node& node, Vec2 to, float time) {
    return Move(node, kWorld, to, time);
}

Tween SizeDelta(Node& node, Vec2 to, float time) {
    return To(node, node.sizeDelta, to, time);
}

Tween AnchorMin(Node& node, Vec2 to, float time) {
    return To(node, node.anchorMin, to, time);
}

Tween AnchorMax(Node& node, Vec2 to, float time) {
    return To(node, node.anchorMax, to, time);
}

Tween Scale(Node& node, Vec2 to, float time) {
    return To(node, node.scale, to, time);
}

Tween Scale(Node& node, float to, float time) {
    return Scale(node, {to, to}, time);
}

Tween Rotate(Node& node, float toDegrees, float time) {
    // Shifts the start by whole turns until it lies within 180 degrees of the goal. From 350 to 10
    // the difference is -340, its remainder 20, and the start 10 - 20 = -10, so the node turns 20
    // degrees instead of 340.
    const auto read = [&node, toDegrees] { return toDegrees - std::remainder(toDegrees - node.rotation, 360.F); };
    const auto write = [&node](float degrees) { node.rotation = degrees; };
    return Through(node, read, write, toDegrees, time);
}

Tween RotateFully(Node& node, float toDegrees, float time) {
    return To(node, node.rotation, toDegrees, time);
}

Tween RotateBy(Node& node, float degrees, float time) {
    return By(node, node.rotation, degrees, time);
}

Tween Turn(Node& node, float toDegrees, float time) {
    return To(node, node.turn, toDegrees, time);
}

Tween ShakeRotation(Node& node, float time, float strength, int vibrato, float randomness) {
    // At least two swings, so that there is one to a side before the last key, whatever the time.
    // A `vibrato` of 10 over 0.5 seconds makes 5.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * time));
    std::vector<Curve::Key> keys{{0, 0}};
    for (int i = 1; i <= swings; ++i) {
        const float at = static_cast<float>(i) / static_cast<float>(swings);
        // The reach shrinks evenly to 0 at the last key, which brings the node back to where it
        // began. Four swings without randomness reach 0.75, -0.5, 0.25 and 0, which with a
        // strength of 8 means 6, -4, 2 and 0 degrees. Randomness can only shorten a swing.
        const float reach = (1 - at) * (1 - Random::Range(0, Clamp01(randomness / 180)));
        keys.push_back({at, i % 2 == 0 ? -reach : reach, ease::InOutSine});
    }
    // The curve's values serve as progress, so 1 stands for `strength` degrees away from the
    // start.
    return By(node, node.rotation, strength, time).Ease(Curve{std::move(keys)});
}

Tween Tint(Graphic& graphic, Color to, float time) {
    // Mixes all four channels, so a `Fade` of the same graphic at the same time competes with it
    // for the alpha.
    return To(graphic, graphic.color, to, time);
}

Tween Fade(Graphic& graphic, float alpha, float time) {
    return To(graphic, graphic.color.a, alpha, time);
}

Tween Fade(CanvasGroup& group, float alpha, float time) {
    return To(group, group.alpha, alpha, time);
}

Tween Fill(Image& image, float amount, float time) {
    return To(image, image.fillAmount, amount, time);
}

Tween Field(const Tracked& target, float& field, float to, float time) {
    return To(target, field, to, time);
}

Tween Value(const Tracked& target, float from, float to, float time, std::function<void(float)> write) {
    // The start is fixed by the caller here, so a delay doesn't change it.
    const auto read = [from] { return from; };
    return Through(target, read, std::move(write), to, time);
}

Tween Count(const Tracked& target, int from, int to, float time, std::function<void(int)> write) {
    return PerRun<Tweens>().Add(target, time, [from, to, write = std::move(write)] {
        return [from, to, write](double progress) {
            using Limits = std::numeric_limits<int>;
            // Halves round away from zero: from 0 to 10, a progress of 0.25 gives 2.5 and writes
            // 3. The clamp is for progress beyond 0 to 1, which could leave the range of `int` and
            // make the cast undefined.
            const double value = std::round(std::lerp(from, to, progress));
            write(static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max())));
        };
    });
}

Tween Call(const Tracked& target, float delay, Action callback) {
    // A tween that sets nothing and lasts as long as the delay, so the call comes as its
    // completion. `Complete` therefore makes the call early, and `Kill` drops it.
    return PerRun<Tweens>().Add(target, delay, [] { return [](double) {}; }).OnComplete(std::move(callback));
}

}  // namespace orvenda::tween
