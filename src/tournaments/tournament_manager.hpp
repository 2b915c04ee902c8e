#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "net/badges_listener.hpp"
#include "net/json.hpp"

namespace orvenda {

class TournamentAbout;
class TournamentGameList;
class TournamentGamePick;
class TournamentHistory;
class TournamentJoin;

/// Keeps the server's tournaments and the player's standing in each, follows the carousel's selection, and opens and
/// fills the tournament screens. It decides nothing: it shows what the replies say and sends the player's choices.
///
/// tournament_manager.cpp holds what the player does, tournament_manager_replies.cpp what the server says.
class TournamentManager final : public Component, private TournamentListener {
public:
    struct Refs {
        Ref<TournamentHistory> tournamentHistory;
        Ref<TournamentJoin> tournamentJoin;
        Ref<TournamentAbout> tournamentAbout;
        Ref<TournamentGameList> tournamentGameList;
        Ref<TournamentGamePick> tournamentGamePick;
    };

    explicit TournamentManager(const Refs& refs) : _refs{refs} {}

    static inline Handle<TournamentManager> instance;
    /// The player level from which tournaments are open.
    static inline int minLevel = 0;
    /// The tournament last chosen, or that of a resumed game. It stays selected wherever a new list puts it.
    static inline std::optional<std::string> CurrentId;

    /// These three act on the selected tournament.
    static void JoinTournament();
    static void OpenAbout(bool fromJoin);
    /// Asks for a game of the room type "micro", "big" or "professional".
    static void PlayGame(const std::string& type);

    /// Shows the history last heard of, and asks for it afresh.
    static void OpenHistory();
    /// Hides all five screens, and gives up opening the game list.
    static void CloseToStartGame();

private:
    struct Tournament {
        std::string id;
        JsonNode json;  ///< Its element of the list reply.
        bool isJoined = false;
        int userPosition = 0;  ///< From 1; 0 until it is known.
        std::string userScore;
        std::string userReward;
    };
    /// The reply carries only the index, which a new list may give to another tournament.
    struct StandingRequest {
        std::string id;
        int index = 0;
        RoutineHandle routine;
    };
    /// The reply carries only the rows.
    struct PageRequest {
        std::string id;
        int skip = 0;
        int userPosition = 0;
    };

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void SetCurrentId(const std::string& tournamentId) override { CurrentId = tournamentId; }

    void ButtonPressed(int index);
    void OpenJoin(const Tournament& tournament) const;
    void OpenGameList();
    Routine OpenGameListOnceStandingIsKnown(std::string id);
    void RequestLeaderboard(const Tournament& tournament);
    void InitTournamentGames(const Tournament& tournament);
    void OpenGamePick() const;
    void OnLanguageChange() const;

    void SetFrontEndListeners();
    void OnTournamentList(const JsonNode& json);
    void OnTournamentGetUser(const JsonNode& json);
    void OnTournamentUserPosition(const JsonNode& json);
    void OnTournamentTop(const JsonNode& json) const;
    void OnTournamentJoin(const JsonNode& json);
    void OnTournamentHistory(const JsonNode& json);
    RoutineHandle RequestStanding(const std::string& id, int index);
    void DropStaleStandingRequests();

    std::optional<int> IndexOf(std::string_view id) const;
    const Tournament* Selected() const;

    Refs _refs;
    std::vector<Tournament> _tournaments;
    std::map<std::string, std::vector<int>> _gameScores;  ///< Of the games played, by the id of a joined tournament.
    std::vector<StandingRequest> _standingRequests;
    PageRequest _page;
    RoutineHandle _openingGameList;
    int _historyGamesCount = 0;
    bool _joinWait = false;  ///< A join has succeeded: the game list opens with the next joined-tournaments reply.
};

}  // namespace orvenda
