/*
 * Merges neighbouring places with equal rewards into groups, finds the group of a place, and picks
 * a mark by the group's index.
 */
#include "tournaments/reward_groups.hpp"

#include <algorithm>

namespace orvenda {

std::string RewardGroup::Places() const {
    return first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
}

std::vector<RewardGroup> GroupRewards(const std::vector<std::string>& rewards) {
    std::vector<RewardGroup> groups;
    int place = 0;
    for (const std::string& reward : rewards) {
        ++place;
        // Only neighbours merge: rewards "50", "20", "20", "50" give the groups 1, 2-3 and 4.
        if (groups.empty() || groups.back().reward != reward) groups.push_back({.first = place, .reward = reward});
        groups.back().last = place;
    }
    return groups;
}

std::optional<int> GroupOf(const std::vector<RewardGroup>& groups, std::int64_t place) {
    // Groups are sorted by place, so a binary search finds the first one ending at or after
    // `place`.
    const auto group = std::ranges::partition_point(groups, [place](const auto& each) { return each.last < place; });
    if (group == groups.end() || place < group->first) return std::nullopt;
    return static_cast<int>(group - groups.begin());
}

const PlaceMark& PlaceMarks::Of(int rank) const {
    return rank >= 0 && rank < std::ssize(podium) ? podium.at(static_cast<size_t>(rank)) : other;
}

}  // namespace orvenda
