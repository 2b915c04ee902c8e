#pragma once

#include "harness/client.hpp"

/// The player's way to the daily wheel's prize. A step that does not come off throws.
namespace orvenda::harness {

/// From the game pick, until the wheel has grown.
void OpenWheel(Client& client);
/// Presses SPIN, then STOP after `seconds`, and waits until the prize's chest shakes.
void SpinWheel(Client& client, double seconds = 1.5);

}  // namespace orvenda::harness
