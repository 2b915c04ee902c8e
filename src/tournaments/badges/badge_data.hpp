#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tournaments/badges/owed_chips.hpp"

/// The server's two lists of badges. The fields are named after its keys.
namespace orvenda {

class JsonNode;

struct RewardData {
    int chip = 0;      ///< How many.
    std::string type;  ///< "red", "yellow" or "green".
};

/// How far the player has come with one badge.
struct BadgeData {
    int count = 0;
    std::string bage;  ///< The badge's id.
    int level = 0;
    std::optional<int> nextLevel;
    std::optional<int> nextLevelCount;  ///< The count that the next level needs.
    std::vector<RewardData> nextLevelReward;

    /// The count to reach; without a next level, the one reached.
    int RequiredCount() const { return nextLevelCount.value_or(count); }
};

struct BadgeNextLevelData {
    int count = 0;
    std::vector<RewardData> reward;
};

/// A level that a badge has just reached, or a rise of the overall level, and the chips granted for it.
struct BadgeRewardData {
    std::string bage;
    int level = 0;
    int currentProgress = 0;
    std::optional<BadgeNextLevelData> nextLevel;  ///< None at the top level.
    std::vector<RewardData> reward;
    OwedChips owed;  ///< `reward`, from the moment that the pop-up announces it.

    bool IsLevelUp() const { return bage == "bagesLevelUp"; }
    int RequiredCount() const { return nextLevel ? nextLevel->count : currentProgress; }
    /// What the level after this one grants; nothing when there is none.
    ChipAmounts NextReward() const;
};

/// A reward by colour. A type that is unknown counts for nothing.
ChipAmounts ChipsOf(const std::vector<RewardData>& reward);
/// Each entry's chips are owed from now on, so that a total from the server can't bring them a second time.
void OweRewards(std::vector<BadgeRewardData>& rewards);

/// Leaves out, with a warning, each entry whose id is unknown or repeated or whose level is not 0 to 5. Throws
/// `JsonError` unless `list` is an array of objects.
std::vector<BadgeData> ReadBadgeList(const JsonNode& list);
/// Keeps every entry, since the chips of each are granted. Throws `JsonError` unless `list` is an array of objects.
std::vector<BadgeRewardData> ReadBadgeRewards(const JsonNode& list);

}  // namespace orvenda
