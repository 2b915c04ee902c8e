#pragma once

#include <map>
#include <string>

namespace orvenda {

/// A VIP pack as the game configuration describes it.
struct VipPack {
    int id = 0;
    bool show = false;
    std::string type;
    /// The chips that come with it. "red", "green" and "yellow" are always there.
    std::map<std::string, int> bonus{{"red", 0}, {"green", 0}, {"yellow", 0}};
};

}  // namespace orvenda
