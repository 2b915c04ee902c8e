#pragma once

#include "engine/node.hpp"
#include "engine/tween.hpp"

namespace orvenda {

inline constexpr float kRattleTime = 0.4F;

/// Shakes a mark such as a lock. A shake under way ends first, so that the mark always comes back upright.
inline void Rattle(Node& mark) {
    constexpr float kDegrees = 10;
    constexpr int kVibrato = 100;
    constexpr float kRandomness = 90;
    tween::Complete(mark);
    tween::ShakeRotation(mark, kRattleTime, kDegrees, kVibrato, kRandomness);
}

}  // namespace orvenda
