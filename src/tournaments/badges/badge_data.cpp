/*
 * Turns the server's JSON lists of badges into plain structs and adds up the chips in their
 * rewards. Both readers check the shape of the whole list before they read an entry. Progress
 * entries are then filtered, while reward entries are all kept. `OweRewards` is a separate step
 * that the caller takes once the rewards are to count as owed.
 */
#include "tournaments/badges/badge_data.hpp"

#include <algorithm>

#include "net/json.hpp"
#include "platform/log.hpp"
#include "tournaments/badges/badge_config.hpp"

namespace orvenda {
namespace {

// An empty array passes and gives an empty list.
std::span<const JsonNode> EntriesOf(const JsonNode& list) {
    if (!list.IsArray() || !std::ranges::all_of(list.Elements(), &JsonNode::IsObject)) {
        throw JsonError{"The badges are not a list of objects"};
    }
    return list.Elements();
}

// Anything but a number, such as a JSON null, means that there is no value.
std::optional<int> OptionalInt(const JsonNode& value) {
    return value.IsNumber() ? std::optional{value.Int()} : std::nullopt;
}

std::vector<RewardData> ReadReward(const JsonNode& list) {
    std::vector<RewardData> reward;
    for (const JsonNode& entry : list.Elements()) reward.push_back({entry["chip"].Int(), entry["type"].String()});
    return reward;
}

// Without an object here the badge has no next level, and `RequiredCount` falls back on the
// current progress.
std::optional<BadgeNextLevelData> ReadNextLevel(const JsonNode& next) {
    if (!next.IsObject()) return std::nullopt;
    return BadgeNextLevelData{next["count"].Int(), ReadReward(next["reward"])};
}

}  // namespace

ChipAmounts ChipsOf(const std::vector<RewardData>& reward) {
    ChipAmounts amounts;
    for (const RewardData& entry : reward) {
        if (const auto type = ChipTypeNamed(entry.type)) {
            // Entries of one colour add up, so red 5 and red 10 give 15. The sum is made in 64
            // bits so that it can't overflow before it is clamped.
            amounts[*type] = chips::Saturate(std::int64_t{amounts[*type]} + entry.chip);
        }
    }
    return amounts;
}

ChipAmounts BadgeRewardData::NextReward() const {
    return nextLevel ? ChipsOf(nextLevel->reward) : ChipAmounts{};
}

void OweRewards(std::vector<BadgeRewardData>& rewards) {
    for (BadgeRewardData& data : rewards) data.owed = OwedChips{ChipsOf(data.reward)};
}

std::vector<BadgeData> ReadBadgeList(const JsonNode& list) {
    std::vector<BadgeData> badges;
    for (const JsonNode& entry : EntriesOf(list)) {
        BadgeData badge{.count = entry["count"].Int(),
                        .bage = entry["bage"].String(),
                        .level = entry["level"].Int(),
                        .nextLevel = OptionalInt(entry["nextLevel"]),
                        .nextLevelCount = OptionalInt(entry["nextLevelCount"]),
                        .nextLevelReward = ReadReward(entry["nextLevelReward"])};
        // The first entry with an id wins. This has to be worked out before the badge is moved
        // into the list.
        const bool isRepeated = std::ranges::find(badges, badge.bage, &BadgeData::bage) != badges.end();
        if (isRepeated || !BadgeConfig::Knows(badge.bage) || badge.level < 0 || badge.level > kTopBadgeLevel) {
            log::Warning("Skipped the badge " + entry.Text());
        } else {
            badges.push_back(std::move(badge));
        }
    }
    return badges;
}

std::vector<BadgeRewardData> ReadBadgeRewards(const JsonNode& list) {
    std::vector<BadgeRewardData> rewards;
    for (const JsonNode& entry : EntriesOf(list)) {
        rewards.push_back({.bage = entry["bage"].String(),
                           .level = entry["level"].Int(),
                           .currentProgress = entry["currentProgress"].Int(),
                           .nextLevel = ReadNextLevel(entry["nextLevel"]),
                           .reward = ReadReward(entry["reward"])});
    }
    return rewards;
}

}  // namespace orvenda
