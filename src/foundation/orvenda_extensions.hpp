#pragma once

#include <vector>

#include "engine/component.hpp"

namespace orvenda::OrvendaExtensions {

/// Starts all `routines` on `host` inside this call, in order. Awaiting the result waits until all have ended.
Routine WaitAll(Component& host, std::vector<Routine> routines);

}  // namespace orvenda::OrvendaExtensions
