// TournamentManager: what the server says.
#include "lobby/pop_ups.hpp"
#include "net/front_end_manager.hpp"
#include "platform/dates.hpp"
#include "tournaments/history_list.hpp"
#include "tournaments/position_list.hpp"
#include "tournaments/scroller_tour.hpp"
#include "tournaments/tournament_fields.hpp"
#include "tournaments/tournament_manager.hpp"
#include "tournaments/tournament_screens.hpp"

namespace orvenda {
namespace {

void HideWaitingScreen() {
    PopUps::SetWaitingScreen(false, 0, false);
}

std::vector<int> ScoresOf(const JsonNode& games) {
    std::vector<int> scores;
    for (const JsonNode& game : games.Elements()) scores.push_back(game["score"].Int());
    return scores;
}

// Places count from 1 while the rewards count from 0, so place 3 reads `rewards[2]`. A place below
// 1, or one with no reward listed, gives "0".
std::string RewardForPlace(const JsonNode& tournament, int place) {
    const JsonNode reward = place >= 1 ? tournament["rewards"][place - 1] : JsonNode{};
    return reward.Exists() ? reward.Text() : "0";
}

// The tournament's own data sits inside `tourId`, the player's result beside it. A missing reward
// becomes an empty text here, not "0" as in `RewardForPlace`.
History_Manager::Entry HistoryEntry(const JsonNode& played) {
    return {.name = LocalText(played["tourId"]["name"]),
            .date = platform::ShortDate(DateOf(played["tourId"]["endDate"])),
            .reward = played["reward"].HasValue() ? ShownText(played["reward"]) : "",
            .place = played["position"].Int()};
}

}  // namespace

void TournamentManager::SetFrontEndListeners() {
    FrontEndManager::onTournamentList.Connect(*this, &TournamentManager::OnTournamentList);
    FrontEndManager::onTournamentJoin.Connect(*this, &TournamentManager::OnTournamentJoin);
    FrontEndManager::onTournamentUserPosition.Connect(*this, &TournamentManager::OnTournamentUserPosition);
    FrontEndManager::onTournamentGetUser.Connect(*this, &TournamentManager::OnTournamentGetUser);
    FrontEndManager::onTournamentHistory.Connect(*this, &TournamentManager::OnTournamentHistory);
    FrontEndManager::onTournamentTop.Connect(*this, &TournamentManager::OnTournamentTop);
}

// Rebuilds the list from the reply alone, so the joined flags and standings start again from their
// defaults. The request at the end brings them back by way of `OnTournamentGetUser`.
void TournamentManager::OnTournamentList(const JsonNode& json) {
    _tournaments.clear();
    std::vector<Scroller_Tour::Card> cards;
    for (const JsonNode& element : json.Elements()) {
        _tournaments.push_back({.id = element["_id"].String(), .json = element});
        cards.push_back({LocalText(element["name"]), DateOf(element["startDate"]), DateOf(element["endDate"])});
    }
    // This must follow the rebuild, as it checks the requests against the new list. One sent for
    // index 2 is stopped if its tournament now stands at index 0, because
    // `OnTournamentUserPosition` files a reply by index alone.
    DropStaleStandingRequests();
    Scroller_Tour::Instance->Init(cards);
    FrontEndManager::instance->post_getTournamentGetUser();
}

// The two arrays of the reply run in parallel: `tournaments[i]` has its scores in
// `toursGameScores[i]`.
void TournamentManager::OnTournamentGetUser(const JsonNode& json) {
    _gameScores.clear();
    const JsonNode joined = json["tournaments"];
    for (size_t i = 0; i < joined.Elements().size(); ++i) {
        const std::string id = joined[i]["_id"].String();
        // If an id comes twice, the first scores stay.
        _gameScores.try_emplace(id, ScoresOf(json["toursGameScores"][i]["scores"]));
        const auto index = IndexOf(id);
        // A joined tournament that is not in the list keeps its scores but has no entry to mark
        // and no index to ask with.
        if (!index) continue;
        RequestStanding(id, *index);
        _tournaments[static_cast<size_t>(*index)].isJoined = true;
    }
    // Taking the flag down while reading it lets one reply after a successful join change the
    // screens. Replies to an ordinary refresh leave them as they are.
    if (std::exchange(_joinWait, false)) {
        OpenGameList();
        _refs.tournamentJoin->Close();
        _refs.tournamentAbout->Close();
    }
    HideWaitingScreen();
}

// Keeps the handle with the id and index it was sent for, which is what
// `DropStaleStandingRequests` needs to judge it later. Dropping first also clears out finished
// requests, so that they do not pile up.
RoutineHandle TournamentManager::RequestStanding(const std::string& id, int index) {
    DropStaleStandingRequests();
    RoutineHandle routine = StartRoutine(FrontEndManager::instance->post_getTournamentUserPosition(id, index));
    _standingRequests.push_back({id, index, routine});
    return routine;
}

void TournamentManager::DropStaleStandingRequests() {
    for (const StandingRequest& request : _standingRequests) {
        // A tournament that has left the list has no index, which also counts as different, so its
        // request is stopped too.
        if (IndexOf(request.id) != request.index) request.routine.Stop();
    }
    std::erase_if(_standingRequests, [](const StandingRequest& request) { return !request.routine.IsRunning(); });
}

void TournamentManager::OnTournamentUserPosition(const JsonNode& json) {
    // A negative index turns into a huge unsigned one, so the single check below turns away both
    // ends of the range.
    const auto index = static_cast<size_t>(json["index"].Int());
    if (index >= _tournaments.size()) return;
    Tournament& tournament = _tournaments[index];
    tournament.userPosition = json["position"].Int();
    tournament.userReward = RewardForPlace(tournament.json, tournament.userPosition);
    tournament.userScore = json["score"].Text();
    // The figures are stored for whichever tournament the reply names, but the screen shows the
    // selected one, so a reply for another must not overwrite it.
    if (&tournament == Selected()) {
        _refs.tournamentGameList->Init2(tournament.userScore, tournament.userPosition, tournament.userReward);
    }
}

// Nothing read from the reply tells which tournament it is for. `_page` holds what was asked, and
// the players are dropped if the selection has moved on since.
void TournamentManager::OnTournamentTop(const JsonNode& json) const {
    const Tournament* tournament = Selected();
    if (!tournament || tournament->id != _page.id) return;
    Position_Manager::Page page{.rewards = RewardTexts(tournament->json),
                                .maxGames = tournament->json["gameCount"].Int(),
                                .startPosition = _page.skip,
                                .userPosition = _page.userPosition};
    for (const JsonNode& player : json.Elements()) {
        page.players.push_back({player["userName"].String(), player["score"].Int64(), player["gameCount"].Int()});
    }
    Position_Manager::instance->InitScroller(std::move(page));
}

// A refusal ends the wait at once. After a success the waiting screen stays up until
// `OnTournamentGetUser` has the joined tournament's data, and `_joinWait` tells that reply to open
// the game list.
void TournamentManager::OnTournamentJoin(const JsonNode& json) {
    if (!json["success"].Bool()) return HideWaitingScreen();
    _joinWait = true;
    FrontEndManager::instance->post_getTournamentGetUser();
}

void TournamentManager::OnTournamentHistory(const JsonNode& json) {
    std::vector<History_Manager::Entry> entries;
    for (const JsonNode& played : json.Elements()) entries.push_back(HistoryEntry(played));
    // Counted before the entries are moved away below, and kept as well as shown.
    _historyGamesCount = static_cast<int>(entries.size());
    _refs.tournamentHistory->SetGamesCount(_historyGamesCount);
    History_Manager::instance->InitScroller(std::move(entries));
}

}  // namespace orvenda
