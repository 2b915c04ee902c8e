/*
 * Turns the JSON game configuration into plain structs, one reader for each section, without
 * touching a screen or the account. The readers share no state, so their order is the caller's
 * choice, and one that throws hands back nothing half filled. Keys fetched with `At` are required;
 * those fetched with the subscript or asked for with `Has` may be absent. `ReadRooms` does the
 * most: besides prices it gathers the locks that `LockedAt` later compares with a level.
 */
#include "lobby/game_config.hpp"

#include <algorithm>

#include "store/chip_ledger.hpp"

namespace orvenda {
namespace {

constexpr double kMillisecondsPerHour = 3'600'000;

bool AnyHasRealCard(const JsonNode& packs) {
    return std::ranges::any_of(packs.Elements(), [](const JsonNode& pack) { return pack["giftCards"].Bool(); });
}

/// One digit, or digits in quotes.
int ReadOfferType(const JsonNode& value) {
    // The quoted form may have several digits, so "12" gives 12, while a bare 12 is two characters
    // long and throws.
    if (value.IsString()) return JsonNode::Parse(value.String()).IntFromText();
    if (value.Text().size() != 1) throw JsonError{"hotOfferType is neither a digit nor a string"};
    return value.IntFromText();
}

}  // namespace

std::vector<std::string> RoomLocks::LockedAt(int level) const {
    std::vector<std::string> names;
    for (const auto& [name, minLevel] : opensAt) {
        // The opening level itself is enough: a room with minLevel 5 is locked at 4 and open at 5.
        // One without a level is locked for everybody.
        if (!minLevel || level < *minLevel) names.push_back(name);
    }
    return names;
}

RoomsConfig ReadRooms(const JsonNode& config, int playerLevel) {
    const JsonNode rooms = config.At("rooms");
    RoomsConfig result;
    const auto read = [&](const std::string& name) {
        const JsonNode json = rooms.At(name);
        const std::int64_t amount = json.At("amount").IntFromText();
        const bool isBonus = name == "bonus";
        // Summed in 64 bits and then saturated, so large stakes can't overflow an int. An amount
        // of 100 with a rake of 10 costs 110 and wins 200; the bonus room would cost 100, win 0
        // and need no rake key.
        const RoomConfig room{.cost = chips::Saturate(amount + (isBonus ? 0 : json.At("rake").IntFromText())),
                              .win = isBonus ? 0 : chips::Saturate(2 * amount),
                              .minLevel = json.At("minLevel").IntFromText(),
                              .scoreEnd = json.At("scoreEnd").Int()};
        // Only a room within the player's reach must say whether it is disabled.
        const bool isDisabled = (playerLevel < room.minLevel ? json["disabled"] : json.At("disabled")).Bool();
        // Disabling affects the lock alone: the room's prices and score end are still returned.
        result.locks.opensAt[name] = isDisabled ? std::nullopt : std::optional{room.minLevel};
        result.scoreEnd[name] = room.scoreEnd;
        return room;
    };

    // The one room that may be absent. `fastGameTime` is required only along with it; 7,200,000
    // milliseconds become 2 hours.
    if (rooms.Has("fast")) {
        result.fast = read("fast");
        const auto milliseconds = static_cast<double>(config.At("fastGameTime").Int64());
        result.fastGameHours = static_cast<float>(milliseconds / kMillisecondsPerHour);
    } else {
        result.locks.opensAt["fast"] = std::nullopt;
    }
    result.micro = read("micro");
    result.big = read("big");
    result.professional = read("professional");
    result.bonus = read("bonus");
    // Training gets no entry in `opensAt`, so `LockedAt` can't name it.
    result.scoreEnd["training"] = rooms.At("training").At("scoreEnd").Int();
    result.tournamentsMinLevel = rooms.At("tournaments").At("minLevel").IntFromText();
    return result;
}

ChipPacksConfig ReadChipPacks(const JsonNode& config) {
    const JsonNode packs = config.At("packs");
    return {.hasRealCard = AnyHasRealCard(packs.At("chips")),
            .discount = ReadOfferType(packs.At("hotOfferType")),
            .endDate = packs.At("endDateTime").Int64FromText()};
}

VipPacksConfig ReadVipPacks(const JsonNode& config) {
    const JsonNode packs = config.At("vipPacks");
    VipPacksConfig result{.hasRealCard = AnyHasRealCard(packs)};
    for (const JsonNode& json : packs.Elements()) {
        // The presence of `show` counts, not its value.
        VipPack pack{.id = json.At("id").IntFromText(), .show = json.Has("show"), .type = json.At("type").String()};
        for (const JsonNode& bonus : json.At("bonus").Elements()) {
            // When a type occurs twice in a pack, the later amount wins.
            pack.bonus[bonus.At("type").String()] = bonus.At("amount").IntFromText();
        }
        result.packs.push_back(std::move(pack));
    }
    return result;
}

FreeChipsConfig ReadFreeChips(const JsonNode& config) {
    FreeChipsConfig result;
    for (const JsonNode& entry : config.At("freeChips").Elements()) {
        const std::string type = entry.At("type").Unquoted();
        // Entries of other types are skipped without reading their amount, and a type that doesn't
        // occur leaves its 0.
        if (type == "watch") result.videoChips = entry.At("amount").IntFromText();
        if (type == "invite") result.inviteChips = entry.At("amount").IntFromText();
    }
    return result;
}

int ReadFriendsGamePrice(const JsonNode& config) {
    // A negative price is raised to 0 too, so callers have a single value to test for.
    return std::max(config["friendsGamePrice"].TryIntFromText().value_or(0), 0);
}

}  // namespace orvenda
