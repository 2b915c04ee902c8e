#pragma once

#include "engine/guard.hpp"

/// The one way from another thread to the scene.
namespace orvenda::MainThread {

/// Queues `action` for the next frame; actions run in the order they were posted. Safe on any thread. What is still
/// queued when the run ends is dropped.
void Post(Action action);

/// Runs what has been queued so far. The engine calls it once a frame.
void Drain();
void Clear();

}  // namespace orvenda::MainThread
