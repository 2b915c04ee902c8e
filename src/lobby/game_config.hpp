#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/json.hpp"
#include "store/vip_pack.hpp"

/// The sections of the game configuration. Each reader takes the whole object, and throws `JsonError` when a key of its
/// section is missing or is not the number it must be.
namespace orvenda {

struct RoomConfig {
    int cost = 0;  ///< The stake and the fee.
    int win = 0;
    int minLevel = 0;
    int scoreEnd = 0;
};

struct RoomLocks {
    /// By room type: the level that opens it, or nothing when it is absent or disabled.
    std::map<std::string, std::optional<int>> opensAt;

    std::vector<std::string> LockedAt(int level) const;
};

struct RoomsConfig {
    std::optional<RoomConfig> fast;
    float fastGameHours = 0;  ///< Between two videos for the fast game.
    RoomConfig micro, big, professional, bonus;
    int tournamentsMinLevel = 0;

    RoomLocks locks;
    std::map<std::string, int> scoreEnd;  ///< By room type, training included.
};

struct ChipPacksConfig {
    bool hasRealCard = false;  ///< A pack comes with a real card.
    int discount = 0;          ///< The offer's multiplier; 1 is none.
    std::int64_t endDate = 0;  ///< The milliseconds left of the offer.
};

struct VipPacksConfig {
    bool hasRealCard = false;
    std::vector<VipPack> packs;
};

struct FreeChipsConfig {
    int videoChips = 0;
    int inviteChips = 0;
};

RoomsConfig ReadRooms(const JsonNode& config, int playerLevel);
ChipPacksConfig ReadChipPacks(const JsonNode& config);
VipPacksConfig ReadVipPacks(const JsonNode& config);
FreeChipsConfig ReadFreeChips(const JsonNode& config);
/// In gold. The key is optional, so this one never throws: 0 is no known price.
int ReadFriendsGamePrice(const JsonNode& config);

}  // namespace orvenda
