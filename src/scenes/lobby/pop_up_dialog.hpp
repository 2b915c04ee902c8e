#pragma once

#include <string>

#include "scenes/kit/panels.hpp"

namespace orvenda {

/// A dialog that starts inactive, and pops up each time it is activated.
kit::DialogParts PopUpDialog(Node& parent, std::string name, const kit::DialogSetup& setup);

/// Fades `node` in each time it is shown, after `delay` seconds.
void FadeInOnShow(Node& node, float delay);

}  // namespace orvenda
