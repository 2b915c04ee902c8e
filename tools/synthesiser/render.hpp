#pragma once

#include <vector>

#include "recipe.hpp"

namespace orvenda::synthesiser {

/// The sound's mono samples, scaled to its peak; the same on every run. What rings past the end of a loop sounds at its
/// start, so that it has no seam. Any other sound fades to silence at its end.
std::vector<double> Render(const Sound& sound);

}  // namespace orvenda::synthesiser
