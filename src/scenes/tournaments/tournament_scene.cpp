#include "scenes/tournaments/tournament_scene.hpp"

#include "scenes/kit/kit.hpp"
#include "scenes/lobby/lobby_scene.hpp"
#include "tournaments/tournament_manager.hpp"

namespace orvenda {

void BuildTournaments(LobbyScene& lobby) {
    BuildTournamentPage(lobby);

    // A screen lies above those from which it is opened.
    Node& screens = kit::Screen(lobby.root, "TournamentScreens", kit::order::kDialogs).root;
    TournamentManager::Refs refs;
    refs.tournamentHistory = &BuildTournamentHistory(screens);
    refs.tournamentJoin = &BuildTournamentJoin(screens);
    refs.tournamentGameList = &BuildTournamentGameList(screens);
    refs.tournamentGamePick = &BuildTournamentGamePick(screens);
    refs.tournamentAbout = &BuildTournamentAbout(screens);
    screens.Add<TournamentManager>(refs);
}

}  // namespace orvenda
