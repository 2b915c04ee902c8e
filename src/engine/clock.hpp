#pragma once

#include <cstdint>

/// The engine's time, which a test steps as fast as it likes. No other clock may steer the game.
namespace orvenda::Clock {

inline constexpr float kFixedStep = 0.02F;

/// Seconds from the start of the run to the start of this frame.
double Now();
/// Seconds that this frame stands for.
float Delta();
std::int64_t FrameCount();
/// Milliseconds since 1970-01-01 UTC.
std::int64_t WallMilliseconds();

}  // namespace orvenda::Clock
