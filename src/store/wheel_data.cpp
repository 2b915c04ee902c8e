/*
 * Turns the server's prize names into reward types, and reward types into the chips they pay, with
 * an empty optional where there is no counterpart.
 */
#include "store/wheel_data.hpp"

namespace orvenda {

std::optional<RewardType> RewardTypeNamed(std::string_view name) {
    // The comparison is exact, so "Red" with a capital gives nothing.
    if (name == "red") return RewardType::red;
    if (name == "yellow") return RewardType::yellow;
    if (name == "green") return RewardType::green;
    if (name == "discount") return RewardType::discount;
    return std::nullopt;
}

std::optional<ChipType> ChipsOf(RewardType type) {
    switch (type) {
        case RewardType::red: return ChipType::Red;
        case RewardType::yellow: return ChipType::Yellow;
        case RewardType::green: return ChipType::Green;
        case RewardType::discount: break;
    }
    return std::nullopt;
}

}  // namespace orvenda
