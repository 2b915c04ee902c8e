#pragma once

namespace orvenda::bench {

/// Registers a drawing scenario for each tour of the gallery. Call it once all tours are registered.
void AddDrawingScenarios();

}  // namespace orvenda::bench
