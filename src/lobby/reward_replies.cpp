/*
 * Turns two server replies into plain data. The wheel is all or nothing, since one bad sector
 * rejects the whole reply, while the level-up reader skips prizes it doesn't know and adds up the
 * rest.
 */
#include "lobby/reward_replies.hpp"

namespace orvenda {

std::optional<WheelData> ReadWheelData(const JsonNode& reply) {
    const JsonNode sectors = reply["data"];
    // A missing or unreadable segment becomes -1, which the range check below rejects.
    const int segment = reply["segment"].TryIntFromText().value_or(-1);
    // The exact count keeps every sector index used below within the reply.
    if (!reply["allowed"].Bool() || sectors.Elements().size() != WheelData::kSectors) return std::nullopt;
    if (segment < 0 || segment >= WheelData::kSectors) return std::nullopt;

    WheelData wheel{.segment = segment};
    for (size_t i = 0; i < wheel.kinds.size(); ++i) {
        const std::optional<RewardType> kind = RewardTypeNamed(sectors[i]["kind"].String());
        if (!kind || !sectors[i].Has("text")) return std::nullopt;
        wheel.kinds[i] = *kind;
        wheel.labels[i] = sectors[i]["text"].Unquoted();
    }
    // Discount details are read for the winning sector only; discounts elsewhere on the wheel
    // contribute just their kind and label.
    if (const JsonNode winner = sectors[segment]; wheel.kinds.at(segment) == RewardType::discount) {
        wheel.discountMultiplier = winner["type"].Int();
        wheel.discountTime = winner["date"].Int64();
    }
    return wheel;
}

LevelUpData ReadLevelUp(const JsonNode& reply) {
    LevelUpData result;
    for (const JsonNode& gained : reply["bonus"].Elements()) {
        result.levels.push_back(gained["level"].Unquoted());
        for (const JsonNode& prize : gained["prize"].Elements()) {
            if (const auto type = ChipTypeNamed(prize["type"].String())) {
                // Adding in 64 bits keeps two prizes of 2,000,000,000 from overflowing an `int`
                // before the sum is saturated.
                result.prize[*type] = chips::Saturate(std::int64_t{result.prize[*type]} + prize["amount"].Int());
            }
        }
    }
    return result;
}

}  // namespace orvenda
