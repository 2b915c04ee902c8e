#pragma once

#include <string>

namespace orvenda {

class Text;

/// Where a label's "bet - win" is too long for one line, it shows the bet above the win and no dash. `winPrefix` starts
/// the second line.
void StackLongStakes(Text& label, const std::string& winPrefix = "");

}  // namespace orvenda
