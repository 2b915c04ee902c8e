#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/chip_ledger.hpp"

namespace orvenda {

/// The kinds of prize on the daily wheel, named as the server writes them. Yellow is gold.
enum class RewardType : std::uint8_t { red, yellow, green, discount };

/// Nothing for a name that is not one of the four.
std::optional<RewardType> RewardTypeNamed(std::string_view name);
/// Nothing for a discount.
std::optional<ChipType> ChipsOf(RewardType type);

/// A spin of the daily wheel, as the server has decided it.
struct WheelData {
    static constexpr int kSectors = 12;

    std::array<RewardType, kSectors> kinds{};
    std::array<std::string, kSectors> labels;  ///< An amount such as "500", or a multiplier such as "x2".
    int segment = 0;                           ///< The winning sector.
    int discountMultiplier = 0;                ///< 0 unless that is a discount.
    std::int64_t discountTime = 0;             ///< In milliseconds.
};

}  // namespace orvenda
