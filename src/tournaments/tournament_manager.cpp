// TournamentManager: what the player does.
#include "tournaments/tournament_manager.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "engine/run_state.hpp"
#include "lobby/menu_manager.hpp"
#include "lobby/pop_ups.hpp"
#include "localisation/language_manager.hpp"
#include "net/front_end_manager.hpp"
#include "platform/log.hpp"
#include "tournaments/position_list.hpp"
#include "tournaments/reward_list.hpp"
#include "tournaments/scroller_tour.hpp"
#include "tournaments/status_scroller.hpp"
#include "tournaments/tournament_fields.hpp"
#include "tournaments/tournament_game_pick.hpp"
#include "tournaments/tournament_screens.hpp"

namespace orvenda {
namespace {

constexpr int kPageSize = 300;

const RunReset resetTournaments{TournamentManager::minLevel, TournamentManager::CurrentId};

/// The first page while the player is on it, else the one with the player in its middle.
int PlacesBeforePage(int userPosition) {
    // Position 300 gives 0, so places 1 to 300. Position 301 gives 151, so places 152 to 451 with
    // the player on row 149. An unknown position, 0, gives the first page.
    return userPosition <= kPageSize ? 0 : userPosition - kPageSize / 2;
}

}  // namespace

// The other components set their `instance` in `OnCreate`, so connecting to them has to wait until
// those have run.
void TournamentManager::OnStart() {
    SetFrontEndListeners();
    Scroller_Tour::Instance->OnButtonClick.Connect(*this, &TournamentManager::ButtonPressed);
    Status_Scroller::instance->OnGamePlay.Connect(*this, &TournamentManager::OpenGamePick);
    LanguageManager::OnLanguageChange.Connect(*this, &TournamentManager::OnLanguageChange);
}

// The index holds for the present list only, so look it up just before use.
std::optional<int> TournamentManager::IndexOf(std::string_view id) const {
    const auto found = std::ranges::find(_tournaments, id, &Tournament::id);
    if (found == _tournaments.end()) return std::nullopt;
    return static_cast<int>(found - _tournaments.begin());
}

const TournamentManager::Tournament* TournamentManager::Selected() const {
    // An empty `CurrentId` equals no id, so the result is null while nothing is chosen, as it is
    // when the chosen tournament is not on the list. The pointer leads into `_tournaments` and
    // must not be kept across a new list.
    const auto found = std::ranges::find_if(_tournaments, [](const Tournament& each) { return each.id == CurrentId; });
    return found == _tournaments.end() ? nullptr : &*found;
}

void TournamentManager::ButtonPressed(int index) {
    // The card's index is used directly on `_tournaments`, so the cards and the list must share
    // one order.
    const Tournament& tournament = _tournaments.at(static_cast<size_t>(index));
    CurrentId = tournament.id;
    if (tournament.isJoined) {
        OpenGameList();
    } else {
        OpenJoin(tournament);
    }
}

void TournamentManager::OpenJoin(const Tournament& tournament) const {
    const JsonNode& json = tournament.json;
    _refs.tournamentJoin->Open(DateOf(json["endDate"]), LocalText(json["shortDescription"]), LocalText(json["name"]));
}

void TournamentManager::OpenAbout(bool fromJoin) {
    const Tournament* tournament = instance->Selected();
    if (!tournament) return;
    const JsonNode& json = tournament->json;
    // A missing name gives the general heading and missing details stay empty, whereas `OpenJoin`
    // falls back to a text in another language.
    instance->_refs.tournamentAbout->Open(fromJoin, LocalTextOr(json["name"], LanguageManager::Menu_Tournament()),
                                          DateOf(json["endDate"]), LocalTextOr(json["info"], ""),
                                          LocalTextOr(json["rewardInfo"], ""));
}

void TournamentManager::JoinTournament() {
    if (CurrentId) FrontEndManager::instance->post_getTournamentJoin(*CurrentId);
}

void TournamentManager::OpenGameList() {
    // A new choice replaces an opening still under way, which could otherwise bring up its screen
    // later.
    _openingGameList.Stop();
    if (CurrentId) _openingGameList = StartRoutine(OpenGameListOnceStandingIsKnown(*CurrentId));
}

// The id is taken by value because the routine outlives the call, and `CurrentId` may change while
// it waits.
Routine TournamentManager::OpenGameListOnceStandingIsKnown(std::string id) {
    if (const auto index = IndexOf(id)) co_await RequestStanding(id, *index);

    // Looked up afresh, as the wait may have brought a new list or another choice; in the latter
    // case nothing opens.
    const Tournament* tournament = Selected();
    if (!tournament || tournament->id != id) co_return;
    // Comes after the wait because the page to ask for depends on the player's position.
    RequestLeaderboard(*tournament);
    _refs.tournamentGameList->Open(LocalText(tournament->json["name"]), DateOf(tournament->json["endDate"]),
                                   tournament->userScore, tournament->userPosition, tournament->userReward);
    Reward_Manager::instance->InitScroller(RewardTexts(tournament->json));
    InitTournamentGames(*tournament);
}

void TournamentManager::RequestLeaderboard(const Tournament& tournament) {
    // Another tournament's players must not stand in while this page is on its way.
    if (_page.id != tournament.id) Position_Manager::instance->InitScroller({});
    // Replaced only after the comparison above, which needs the previous id. For the same
    // tournament the old rows stay on show until new ones arrive.
    _page = {tournament.id, PlacesBeforePage(tournament.userPosition), tournament.userPosition};
    log::Info(fmt::format("Pos: {} Skip: {}", _page.userPosition, _page.skip));
    FrontEndManager::instance->post_getTournamentTop(_page.id, _page.skip, kPageSize);
}

void TournamentManager::InitTournamentGames(const Tournament& tournament) {
    std::vector<std::string> points;
    // A tournament without scores gets an empty entry here, so its strip starts at the first game.
    // A negative score is shown as 0: 120 and -1 become "120" and "0".
    for (const int score : _gameScores[tournament.id]) points.push_back(std::to_string(std::max(score, 0)));
    StartRoutine(Status_Scroller::instance->Init(std::move(points), tournament.json["gameCount"].Int()));
}

void TournamentManager::OpenGamePick() const {
    const Tournament* tournament = Selected();
    if (!tournament) return;
    _refs.tournamentGamePick->Open(LocalText(tournament->json["name"]), DateOf(tournament->json["endDate"]));
}

void TournamentManager::PlayGame(const std::string& type) {
    MenuManager::SetWaitingForGame();
    PopUps::SetWaitingScreen(true, PopUps::kGameRequestTime, true);
    // `CurrentId` goes along as an optional, so it may be empty.
    FrontEndManager::instance->sendFindRoom(type, CurrentId);
}

void TournamentManager::OpenHistory() {
    // Opened before the request goes out, so the player need not wait for the reply to see the
    // screen.
    instance->_refs.tournamentHistory->Open(instance->_historyGamesCount);
    FrontEndManager::instance->post_getTournamentHistory();
}

void TournamentManager::CloseToStartGame() {
    // Stopped first, or the routine could open the game list again after the screens have closed.
    instance->_openingGameList.Stop();
    const Refs& screens = instance->_refs;
    screens.tournamentGameList->Close();
    screens.tournamentGamePick->Close();
    screens.tournamentAbout->Close();
    screens.tournamentJoin->Close();
    screens.tournamentHistory->Close();
}

void TournamentManager::OnLanguageChange() const {
    std::vector<std::string> names;
    names.reserve(_tournaments.size());
    // One name for each tournament, in list order, because `UpdateNames` matches names to cards by
    // index.
    for (const Tournament& tournament : _tournaments) names.push_back(LocalText(tournament.json["name"]));
    Scroller_Tour::Instance->UpdateNames(names);
}

}  // namespace orvenda
