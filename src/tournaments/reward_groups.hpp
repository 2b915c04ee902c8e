#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/sprite.hpp"

namespace orvenda {

/// Consecutive places, counted from 1, that win the same.
struct RewardGroup {
    int first = 0;
    int last = 0;
    std::string reward;

    /// "4", or "2-3".
    std::string Places() const;
};

/// `rewards` are those of place 1 onwards.
std::vector<RewardGroup> GroupRewards(const std::vector<std::string>& rewards);
/// The index of the group that holds a place; none for a place without a reward.
std::optional<int> GroupOf(const std::vector<RewardGroup>& groups, std::int64_t place);

struct PlaceMark {
    Sprite image;
    Color color;
};

/// How the first, the second and the third stand out, and what all the others share.
struct PlaceMarks {
    std::array<PlaceMark, 3> podium;
    PlaceMark other;

    /// `rank` is 0 for the first.
    const PlaceMark& Of(int rank) const;
};

}  // namespace orvenda
