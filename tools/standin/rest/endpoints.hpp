#pragma once

#include <map>
#include <string>

#include "standin/json.hpp"
#include "standin/world.hpp"

/// One function an endpoint, from the request to the reply. Each throws a `Refusal` at a request that is wrong.
namespace orvenda::standin::rest {

struct Request {
    World& world;
    std::string endpoint;
    std::map<std::string, std::string> fields;
    std::map<std::string, std::string> headers;  ///< By their names in lower case.

    const std::string& Field(const std::string& name) const;
    int Number(const std::string& name) const;
    /// The account that "userId" names.
    Player& User() const;
    /// The account of the token in the header or the field "jwt".
    Player& SignedInUser() const;
};

// account.cpp
Json SignIn(const Request& request);
Json UserUpdates(const Request& request);
Json Notifications(const Request& request);
Json Offers(const Request& request);
Json ChangeVipName(const Request& request);
Json EraseLeaveRate(const Request& request);
Json DeliveryDetails(const Request& request);
Json SubmitRealCardForm(const Request& request);
Json ReportUser(const Request& request);
Json Acknowledge(const Request& request);

// configuration.cpp
Json GameConfig(const Request& request);
Json Festivals(const Request& request);
Json Gifts(const Request& request);

// store.cpp
Json BuyChips(const Request& request);
Json BuyTicket(const Request& request);
Json MayWatchVideo(const Request& request);
Json VideoWatched(const Request& request);
Json FastGameVideoWatched(const Request& request);
Json FastGame(const Request& request);
Json Wheel(const Request& request);
Json WheelSpun(const Request& request);

// progress.cpp
Json LevelUps(const Request& request);
Json Badges(const Request& request);
Json BadgeRewards(const Request& request);

// tournaments.cpp
Json TournamentList(const Request& request);
Json JoinTournament(const Request& request);
Json JoinedTournaments(const Request& request);
Json TournamentPosition(const Request& request);
Json Leaderboard(const Request& request);
Json TournamentHistory(const Request& request);

// What several replies have in common.

/// One object for each colour that is not 0, with the colour under `colourKey` and the figure under `amountKey`.
Json ChipList(const Chips& chips, const char* colourKey, const char* amountKey);
Json BadgeList(const Player& player);
Json FastGameState(const World& world, const Player& player);
void GiveVip(const World& world, Player& player, const VipPack& pack);

constexpr int kRedPacks[] = {13'000, 30'000, 65'000, 150'000};

}  // namespace orvenda::standin::rest
