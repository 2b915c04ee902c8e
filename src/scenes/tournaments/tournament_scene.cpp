/*
 * Assembles the tournaments: a page in the lobby's menu, five screens under one node, and the
 * manager that receives them all. The manager comes last because it is given references to the
 * finished screens. Build order is also stacking order, so a new screen goes after those that open
 * it.
 */
#include "scenes/tournaments/tournament_scene.hpp"

#include "scenes/kit/kit.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "tournaments/tournament_manager.hpp"

namespace orvenda {

TournamentPageParts BuildTournaments(LobbyScene& lobby) {
    const TournamentPageParts page = BuildTournamentPage(lobby);

    // A screen lies above those from which it is opened.
    Node& screens = kit::Screen(lobby.root, "TournamentScreens", kit::order::kDialogs).root;
    auto& history = BuildTournamentHistory(screens);
    auto& join = BuildTournamentJoin(screens);
    auto& gameList = BuildTournamentGameList(screens);
    auto& gamePick = BuildTournamentGamePick(screens);
    auto& about = BuildTournamentAbout(screens);
    screens.Add<TournamentManager>({.tournamentHistory = history,
                                    .tournamentJoin = join,
                                    .tournamentAbout = about,
                                    .tournamentGameList = gameList,
                                    .tournamentGamePick = gamePick});
    return page;
}

}  // namespace orvenda
