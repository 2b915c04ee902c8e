#pragma once

#include <optional>
#include <vector>

#include "net/table_events.hpp"

/// The messages that a friends' table sends while it fills. A missing value reads as zero, false or empty.
namespace orvenda {

class JsonNode;

/// A player as these messages describe one, which is without the badges' levels. Nothing is an empty seat.
using UserInfo = std::optional<PlayerRecord>;

struct FriendJoinedData {
    explicit FriendJoinedData(const JsonNode& message);

    UserInfo userInfo;
};

struct PartnerSelectedData {
    explicit PartnerSelectedData(const JsonNode& message);

    std::vector<UserInfo> users;  ///< In the order of play, from the host on.
};

}  // namespace orvenda
