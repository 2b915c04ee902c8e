/*
 * Keeps the run's time in one state that Start resets, Advance steps and the getters read.
 */
#include "engine/clock.hpp"

#include <cmath>

namespace orvenda::Clock {
namespace {

/// 2026-06-01 12:00 UTC.
constexpr std::int64_t kSimulatedStart = 1'780'315'200'000;

struct State {
    std::function<std::int64_t()> wallClock;
    double now = 0;
    float delta = 0;
    std::int64_t frameCount = 0;
} state;

}  // namespace

double Now() {
    return state.now;
}

float Delta() {
    return state.delta;
}

std::int64_t FrameCount() {
    return state.frameCount;
}

std::int64_t WallMilliseconds() {
    // Without a wall clock it follows the run: 1.5 seconds in, it is the start plus 1500.
    return state.wallClock ? state.wallClock() : kSimulatedStart + std::llround(state.now * 1000);
}

void Start(std::function<std::int64_t()> wallClock) {
    // A whole new state also zeroes time, delta and frame count.
    state = {.wallClock = std::move(wallClock)};
}

void Advance(float seconds) {
    state.delta = seconds;
    state.now += seconds;
    ++state.frameCount;
}

}  // namespace orvenda::Clock
