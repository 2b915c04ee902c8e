/*
 * Eases progress and reads values off keyed curves. Base shapes such as powers, a sine and an
 * exponential are turned round to end gently, or halved and joined to ease at both ends, by two
 * small helpers. A curve finds the two keys around a time and blends their values by the later
 * key's easing.
 */
#include "engine/ease.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvenda {
namespace ease {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158F;

// Turns a shape half round, so that its slow start becomes a slow end: `InQuad` at 0.25 gives 1 -
// 0.75 * 0.75 = 0.4375.
float Mirrored(Easing easing, float t) {
    return 1 - easing(1 - t);
}

// The halves meet at 0.5 only because each `in` passed here ends at 1.
float InThenOut(Easing in, float t) {
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

// Below 0 until `t` passes overshoot / (overshoot + 1), about 0.63 for `kOvershoot`, yet still
// exactly 1 at the end.
float Back(float t, float overshoot) {
    return t * t * (t + overshoot * (t - 1));
}

float Elastic(float t, float period) {
    // At 0 the power is still 2^-10, so the start is pinned to 0 by hand.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / period);
}

}  // namespace

// clang-format off
float Linear(float t)       { return t; }
float InSine(float t)       { return 1 - std::cos(t * kPi / 2); }
float OutSine(float t)      { return Mirrored(InSine, t); }
float InOutSine(float t)    { return InThenOut(InSine, t); }
float InQuad(float t)       { return t * t; }
float OutQuad(float t)      { return Mirrored(InQuad, t); }
float InOutQuad(float t)    { return InThenOut(InQuad, t); }
float InCubic(float t)      { return t * t * t; }
float OutCubic(float t)     { return Mirrored(InCubic, t); }
float InOutCubic(float t)   { return InThenOut(InCubic, t); }
float InQuart(float t)      { return t * t * t * t; }
float OutQuart(float t)     { return Mirrored(InQuart, t); }
float InOutQuart(float t)   { return InThenOut(InQuart, t); }
float InExpo(float t)       { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
float OutExpo(float t)      { return Mirrored(InExpo, t); }
float InOutExpo(float t)    { return InThenOut(InExpo, t); }
float InBack(float t)       { return Back(t, kOvershoot); }
float OutBack(float t)      { return Mirrored(InBack, t); }
float InOutBack(float t)    { return InThenOut([](float half) { return Back(half, kOvershoot * 1.525F); }, t); }
float InElastic(float t)    { return Elastic(t, 0.3F); }
float OutElastic(float t)   { return Mirrored(InElastic, t); }
float InOutElastic(float t) { return InThenOut([](float half) { return Elastic(half, 0.45F); }, t); }
float InBounce(float t)     { return Mirrored(OutBounce, t); }
float InOutBounce(float t)  { return InThenOut(InBounce, t); }
// clang-format on

// A fall and three hops, each a quarter as high as the one before.
float OutBounce(float t) {
    // Stretched so that the fall takes 1 and the hops 1, 0.5 and 0.25. They dip to 0.75, 0.9375
    // and 0.984375, and each piece meets the next at 1.
    const float x = t * 2.75F;
    const auto hop = [x](float peak, float halfWidth) { return (x - peak) * (x - peak) + 1 - halfWidth * halfWidth; };
    if (x < 1) return hop(0, 1);
    if (x < 2) return hop(1.5F, 0.5F);
    return x < 2.5F ? hop(2.25F, 0.25F) : hop(2.625F, 0.125F);
}

}  // namespace ease

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // The first key strictly later than `time`: of keys that share a time the last one counts, and
    // the gap divided by below is never 0.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == _keys.end()) return last.value;
    // With keys {0, 0} and {0.6, 1.2, OutQuad}, time 0.3 is halfway, eased to 0.75, which gives
    // 0.9.
    return std::lerp(last.value, next->value, next->ease((time - last.time) / (next->time - last.time)));
}

}  // namespace orvenda
