#pragma once

#include <cstdint>
#include <functional>

/// The engine's time, which a test steps as fast as it likes. No other clock may steer the game.
namespace orvenda::Clock {

inline constexpr float kFixedStep = 0.02F;
/// Frames' lengths are floats, so their sum may fall this short of a round time.
inline constexpr double kSlack = 1e-5;

/// Seconds from the start of the run to the start of this frame.
double Now();
/// Seconds that this frame stands for.
float Delta();
std::int64_t FrameCount();
/// Milliseconds since 1970-01-01 UTC.
std::int64_t WallMilliseconds();

/// The engine calls these: to begin a run, with `EngineOptions::wallClock`, and to begin each frame.
void Start(std::function<std::int64_t()> wallClock);
void Advance(float seconds);

}  // namespace orvenda::Clock
