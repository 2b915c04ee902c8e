#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/json.hpp"
#include "store/chip_ledger.hpp"
#include "store/wheel_data.hpp"

namespace orvenda {

/// Nothing when no spin is allowed, or when the reply is not a whole wheel of known prizes.
std::optional<WheelData> ReadWheelData(const JsonNode& reply);

/// The levels that the player has gained, and the sum of their prizes.
struct LevelUpData {
    std::vector<std::string> levels;
    ChipAmounts prize;
};

LevelUpData ReadLevelUp(const JsonNode& reply);

}  // namespace orvenda
