#pragma once

namespace orvenda::bench {

/// Registers a scenario for each tour of the gallery. Call it once all tours are registered.
void AddScreenScenarios();

}  // namespace orvenda::bench
