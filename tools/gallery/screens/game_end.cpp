/*
 * Photographs how a game ends: the wait for players, a win with its score, chips and points, and a
 * loss followed by a fast game. The win and the loss are not played out. SitDown brings the table
 * to a standstill, and the walks then hand results straight to GameManager and time their pictures
 * against the animations that follow.
 */
#include "foundation/settings.hpp"
#include "gallery/gallery.hpp"
#include "harness/lobby_steps.hpp"
#include "table/game_manager.hpp"

namespace orvenda::gallery {
namespace {

// The walks time the final score by this: Won shoots 0.1 seconds short of it, 6.4 after the contra
// picture, and LostAndFast 1.5 past it, 8 after the result.
constexpr double kLastRoundTime = 6.5;

/// Sits down to a game whose first bid never comes, so that the tour can say how it ends.
GameManager& SitDown(Visit& visit) {
    visit.server.MakeMe(standin::Profile::Regular).nextFastGameVideo = visit.server.Now() + std::chrono::hours{3};
    visit.server.config.seat = 0;
    // The bidding opens at seat 0, the player's own, and a turn lasts an hour, so the table keeps
    // waiting while the walk feeds it messages.
    visit.server.config.turnTime = std::chrono::hours{1};
    visit.server.config.deals.push_back({.firstBidder = 0});
    harness::SignIn(visit);
    harness::EnterRoom(visit, "micro");
    visit.player.WaitFor("TalkMenu/Pass");
    visit.run.Wait(2);
    GameManager& table = *GameManager::instance;
    // Passes for the player and opens the play by calling the table's handlers directly. The
    // server is not told, so its game stays at the first bid.
    table.Talked({.userId = GameManager::playerId, .pass = true});
    table.FirstPlay({});
    table.CardsForPlayer({});
    return table;
}

// Builds a result from the player's present purse. The current amounts already include the prize:
// a win adds 2000 red and 50 green, while a loss leaves both as they were. The server's player is
// not changed, so a second result starts from the same purse.
GlobalScore Result(Visit& visit, bool won) {
    const standin::Player& me = visit.server.Me();
    return {.gameEnded = true,
            .score = won ? TeamScores{168, 124} : TeamScores{97, 155},
            .hasRoundScore = true,
            .roomType = "micro",
            .winnerTeam = won ? 0 : 1,
            .currentRedChips = me.chips.red + (won ? 2000 : 0),
            .redChips = won ? 2000 : 0,
            .currentGreenChips = me.chips.green + (won ? 50 : 0),
            .greenChips = won ? 50 : 0,
            .edge = me.Edge(),
            .exp = won ? 120 : 30,
            .bestScore = 312};
}

void Waiting(Visit& visit) {
    visit.server.MakeMe(standin::Profile::Regular);
    // Has to outlast the pictures of the waiting screen, or the table could fill before they are
    // taken.
    visit.server.config.matchTime = std::chrono::seconds{20};
    harness::SignIn(visit);
    harness::EnterRoom(visit, "big");
    visit.run.Wait(2);
    visit.Shoot("waiting");
    visit.player.WaitFor("WaitingForPlayers/Cancel");
    visit.Shoot("waiting-cancel");
    visit.run.Wait(10);
    visit.player.TapWhenReady("TableSettingsButton");
    visit.run.Wait(1);
    visit.player.Tap("TableSettings/Leave");
    visit.run.Wait(1);
    visit.Shoot("leave");
}

void Won(Visit& visit) {
    GameManager& table = SitDown(visit);
    // The rows add up to their totals, 11 + 4 + 2 = 17 and 5 + 5 = 10. The table is given the
    // totals as they stand here, so a changed row needs its total changed too.
    table.RoundScore({.ownRows = {{"Taken", 11}, {"tierce", 4, 2}, {"blot", 2}, {"Total", 17}},
                      .otherRows = {{"Taken", 5}, {"quarte", 5}, {"Total", 10}},
                      .unroundedPlayerScores = {108, 54},
                      .ribbonCase = "YOU WON",
                      .ribbonColor = "yellow"});
    visit.run.Wait(2);
    visit.Shoot("round-score");
    visit.run.Wait(4);

    Settings::authType = Settings::AuthorizationType::FB;
    GlobalScore result = Result(visit, true);
    // The score equals the best score, 412, so this game counts as the player's best.
    result.score[0] = result.bestScore = 412;
    result.isTournament = true;
    result.points = 35;
    // The final result goes in before the score of the last round, and the pictures below run
    // through both in turn.
    table.UpdateGlobalScore(result);
    // With the contra the winner takes everything doubled: 19 + 10 + 20 of its own and 7 of the
    // others' make 56, twice that is 112, and the others get 0.
    table.RoundScore({.ownRows = {{"Taken", 19}, {"quint", 10}, {"4x", 20, 2}, {"Total", 112}},
                      .otherRows = {{"Taken", 7}, {"Total", 0}},
                      .unroundedPlayerScores = {186, 72},
                      .contraX2 = true,
                      .ribbonCase = "CONTRA WON",
                      .ribbonColor = "red",
                      .trump = 5});
    visit.run.Wait(2);
    visit.Shoot("round-score-contra");
    visit.run.Wait(kLastRoundTime - 0.1);
    visit.Shoot("won-score");
    visit.run.Wait(0.9);
    visit.Shoot("won-chips");
    visit.run.Wait(4.2);
    visit.Shoot("won-points");
    visit.run.Wait(4);
    visit.Shoot("replay");
    visit.player.Tap("Replay/No");
    visit.run.Wait(2);
    visit.Shoot("new-game");
}

void LostAndFast(Visit& visit) {
    GameManager& table = SitDown(visit);
    table.UpdateGlobalScore(Result(visit, false));
    visit.run.Wait(kLastRoundTime + 1.5);
    visit.Shoot("lost-score");
    // Comes while the lost game is still being shown, so that the walk ends on the new game screen
    // for a player whose partner has left.
    table.PartnerLeave();
    visit.run.Wait(6);
    visit.Shoot("lost-points");
    visit.run.Wait(2);
    visit.Shoot("new-game-partner-left");

    // A second result for the same table, without a new sign-in. It starts from a fresh Result, so
    // nothing of the lost game carries over.
    GlobalScore fast = Result(visit, true);
    fast.roomType = "fast";
    fast.forceEnd = true;
    table.UpdateGlobalScore(fast);
    visit.run.Wait(4.5);
    visit.Shoot("won-best-ever");
    visit.run.Wait(5);
    visit.Shoot("fast-game-end");
}

const Tour waiting{"game-end-waiting", Waiting};
const Tour won{"game-end-won", Won};
const Tour lost{"game-end-lost", LostAndFast};

}  // namespace
}  // namespace orvenda::gallery
