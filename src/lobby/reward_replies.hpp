#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/json.hpp"
#include "store/chip_ledger.hpp"

namespace orvenda {

/// A spin of the daily wheel, as the server has decided it.
struct WheelData {
    static constexpr int kSectors = 12;

    std::array<std::string, kSectors> kinds;  ///< "red", "yellow", "green" or "discount".
    std::array<std::string, kSectors> labels;
    int segment = 0;                ///< The winning sector.
    int discountMultiplier = 0;     ///< 0 unless that is a discount.
    std::int64_t discountTime = 0;  ///< In milliseconds.
};

/// Nothing when no spin is allowed, or when the reply is not a whole wheel.
std::optional<WheelData> ReadWheelData(const JsonNode& reply);

/// The levels that the player has gained, and the sum of their prizes.
struct LevelUpData {
    std::vector<std::string> levels;
    ChipAmounts prize;
};

LevelUpData ReadLevelUp(const JsonNode& reply);

}  // namespace orvenda
