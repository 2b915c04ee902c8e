#pragma once

#include <initializer_list>
#include <vector>

namespace orvenda {

/// Shapes a motion: takes its time from 0 to 1 and gives its progress, which may overshoot.
using Easing = float (*)(float);

namespace ease {
float Linear(float t);
float InSine(float t);
float OutSine(float t);
float InOutSine(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float InOutCubic(float t);
float InQuart(float t);
float OutQuart(float t);
float InOutQuart(float t);
float InExpo(float t);
float OutExpo(float t);
float InOutExpo(float t);
float InBack(float t);
float OutBack(float t);
float InOutBack(float t);
float InElastic(float t);
float OutElastic(float t);
float InOutElastic(float t);
float InBounce(float t);
float OutBounce(float t);
float InOutBounce(float t);
}  // namespace ease

/// A value over time, given by keys in the order of their times. It rests on the first before it and on the last after.
///
///     const Curve pop{{0, 0}, {0.6F, 1.2F, ease::OutQuad}, {1, 1, ease::InOutSine}};
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        Easing ease = ease::Linear;  ///< Of the way to this key.
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    float Evaluate(float time) const;
    /// The last key's time.
    float Length() const { return _keys.empty() ? 0 : _keys.back().time; }
    bool IsEmpty() const { return _keys.empty(); }

private:
    std::vector<Key> _keys;
};

}  // namespace orvenda
