/*
 * Serves the configured tournaments and ranks players among made-up entrants. JoinTournament gives
 * the player an entry of scores, and Standings takes in the players with such an entry, fills up
 * with rivals and sorts. TournamentPosition and Leaderboard each build the standings anew, so they
 * agree as long as the scores stay the same. ScoreForPlace uses the same rival scores, so a change
 * to RivalScore moves both.
 */
#include <nlohmann/json.hpp>
#include <numeric>

#include "standin/rest/endpoints.hpp"
#include "standin/rest/rest.hpp"

namespace orvenda::standin {
namespace {

constexpr int kEntrants = 1'000;

/// The made-up entrants have the even scores, which leaves an odd one free for every place.
int RivalScore(int place) {
    return 2 * (kEntrants - place);
}

}  // namespace

int ScoreForPlace(int place) {
    // Place 3 needs 1995, which lies between the 1996 of the rival in place 2 and the 1994 of the
    // one in place 3.
    return RivalScore(place) + 1;
}

namespace rest {
namespace {

struct Standing {
    const Player* player;  ///< Null for a made-up entrant.
    std::string name;
    int score;
    int games;
};

/// The client reads Bulgarian at 1 and English at 2.
Json Translations(const Text& text) {
    // Index 0 only fills the slot in front, with the English text.
    return Json::array({text.english, text.bulgarian, text.english});
}

const Tournament& TournamentOf(const Request& request) {
    const auto& tournaments = request.world.config.tournaments;
    const auto found = std::ranges::find(tournaments, request.Field("tourId"), &Tournament::id);
    if (found == tournaments.end()) throw Refusal{"no such tournament", 404};
    return *found;
}

// The result points into world.players, so it must not be used after a change that moves or
// removes them.
std::vector<Standing> Standings(const World& world, const Tournament& tournament) {
    std::vector<Standing> standings;
    for (const auto& [id, player] : world.players) {
        const auto scores = player.tournaments.find(tournament.id);
        if (scores == player.tournaments.end()) continue;
        const int sum = std::accumulate(scores->second.begin(), scores->second.end(), 0);
        standings.push_back({&player, player.name, sum, static_cast<int>(scores->second.size())});
    }
    // Real players take up room first and rivals fill the rest from the best down, so a lone
    // player meets the rivals of places 1 to 999.
    for (int place = 1; std::ssize(standings) < kEntrants; ++place) {
        // Games fall from gameCount towards 1 down the table: with 10 games, place 1 has 10, place
        // 500 has 10 - 4500 / 1000 = 6 and place 1000 has 1.
        const int games = tournament.gameCount - (tournament.gameCount - 1) * place / kEntrants;
        // Derived from the place and not drawn, so that a rival is the same on each page the
        // client loads.
        const std::string name = MadeUpName(place * 7) + std::to_string(10 + place * 37 % 89);
        standings.push_back({nullptr, name, RivalScore(place), games});
    }
    // Stable, so on equal scores real players stay ahead of rivals.
    std::ranges::stable_sort(standings, std::greater{}, &Standing::score);
    return standings;
}

}  // namespace

Json TournamentList(const Request& request) {
    Json list = Json::array();
    for (const Tournament& tournament : request.world.config.tournaments) {
        const std::string games = std::to_string(tournament.gameCount);
        const std::string places = std::to_string(tournament.rewards.size());
        const Text summary{
            "Play " + games + " games and climb the leaderboard. The best " + places + " win red chips!",
            "Изиграй " + games + " игри и се изкачи в класацията. Първите " + places + " печелят червени чипове!"};
        const Text info{
            "Every game adds your team's final score to your total, and a win adds 100 more. "
            "A game that you leave counts as 0.",
            "Всяка игра добавя резултата на отбора ти към точките ти, а победата носи още 100. "
            "Напусната игра се брои за 0."};
        const Text rewardInfo{"When the tournament ends, the first " + places + " places are paid in red chips.",
                              "След края на турнира първите " + places + " места получават червени чипове."};
        list.push_back({{"_id", tournament.id},
                        {"name", Translations(tournament.name)},
                        {"startDate", tournament.start.count()},
                        {"endDate", tournament.end.count()},
                        {"gameCount", tournament.gameCount},
                        {"rewards", tournament.rewards},
                        {"shortDescription", Translations(summary)},
                        {"info", Translations(info)},
                        {"rewardInfo", Translations(rewardInfo)}});
    }
    return list;
}

Json JoinTournament(const Request& request) {
    const Tournament& tournament = TournamentOf(request);
    Player& player = request.User();
    const Time now = request.world.now();
    // The start belongs to the tournament and the end does not.
    const bool isOpen = tournament.start <= now && now < tournament.end;
    const bool isAllowed = isOpen && player.level >= request.world.config.tournamentLevel;
    // A player who has already joined keeps the scores, as try_emplace leaves an existing entry
    // alone.
    if (isAllowed) player.tournaments.try_emplace(tournament.id);
    return {{"success", isAllowed}};
}

Json JoinedTournaments(const Request& request) {
    // The two arrays run in parallel: the same index means the same tournament.
    Json reply{{"tournaments", Json::array()}, {"toursGameScores", Json::array()}};
    for (const auto& [id, scores] : request.User().tournaments) {
        Json games = Json::array();
        for (const int score : scores) games.push_back({{"score", score}});
        reply["tournaments"].push_back({{"_id", id}});
        reply["toursGameScores"].push_back({{"scores", games}});
    }
    return reply;
}

Json TournamentPosition(const Request& request) {
    const auto standings = Standings(request.world, TournamentOf(request));
    // Compares addresses, which works because Standings points at the world's own players; rivals
    // hold null and cannot match.
    const auto own = std::ranges::find(standings, &request.User(), &Standing::player);
    // Position 0 says that the player has not joined, as places count from 1.
    if (own == standings.end()) return {{"position", 0}, {"score", 0}};
    return {{"position", own - standings.begin() + 1}, {"score", own->score}};
}

Json Leaderboard(const Request& request) {
    const auto standings = Standings(request.world, TournamentOf(request));
    const int limit = request.Number("limit");
    Json page = Json::array();
    // A skip of 20 with a limit of 10 gives places 21 to 30; a limit of 0 or less, or a skip past
    // the end, gives an empty page.
    for (int index = std::max(request.Number("skip"), 0); index < std::ssize(standings) && std::ssize(page) < limit;
         ++index) {
        const Standing& row = standings[index];
        page.push_back({{"userName", row.name}, {"score", row.score}, {"gameCount", row.games}});
    }
    return page;
}

Json TournamentHistory(const Request& request) {
    Json history = Json::array();
    for (const PastTournament& past : request.User().history) {
        const Json tournament{{"name", Translations({past.english, past.bulgarian})}, {"endDate", past.end.count()}};
        history.push_back({{"tourId", tournament}, {"position", past.position}, {"reward", past.reward}});
    }
    return history;
}

}  // namespace rest
}  // namespace orvenda::standin
