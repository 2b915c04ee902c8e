#pragma once

#include <string>

#include "net/json.hpp"
#include "net/listener.hpp"

/// What the server connection asks of the badge and tournament screens.
namespace orvenda {

class BadgesListener : public Listener<BadgesListener> {
public:
    /// The player's badges, as the server lists them.
    virtual void ParseBadges(const JsonNode& badges) = 0;
    virtual void SetLevel(int level) = 0;
};

/// The badges' pop-ups.
class BadgeRewardsListener : public Listener<BadgeRewardsListener> {
public:
    /// An array of at least one reward record.
    virtual void ParseRewards(const JsonNode& rewards) = 0;
};

class TournamentListener : public Listener<TournamentListener> {
public:
    /// The game being resumed belongs to this tournament.
    virtual void SetCurrentId(const std::string& tournamentId) = 0;
};

}  // namespace orvenda
