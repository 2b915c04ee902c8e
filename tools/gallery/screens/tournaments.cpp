/*
 * Walks through the tournament screen: joining, the game list with its tabs, and the history, then
 * the same screen for a player whose level is too low. Levels are set on the server before
 * GoToTournaments, relative to the account's own level. Pop-ups are closed again before the next
 * control beneath them is tapped.
 */
#include "gallery/gallery.hpp"
#include "harness/tournament_steps.hpp"

namespace orvenda::gallery {
namespace {

// Uses the plain Tap, so the control has to be in reach already when this is called.
void TapAndShoot(Visit& visit, std::string_view control, std::string_view name) {
    visit.player.Tap(control);
    visit.run.Wait(0.5);
    visit.Shoot(name);
}

void Tournaments(Visit& visit) {
    standin::Player& me = visit.server.MakeMe(standin::Profile::Regular);
    me.tournaments["weekly"] = {862, 118, 1013};
    // Puts the room two levels above the player, so that the room pick holds one out of reach: at
    // level 20 it would ask for 22.
    visit.server.config.rooms["professional"].minLevel = me.level + 2;
    harness::GoToTournaments(visit);
    harness::CentreTournament(visit, 2);
    visit.run.Wait(1);
    visit.Shoot("tournaments");

    harness::TapTournament(visit, 1);
    visit.run.Wait(0.5);
    visit.Shoot("tournament-join");
    TapAndShoot(visit, "TournamentJoin/More", "tournament-about");
    // The about panel was opened from the join pop-up, so it is closed first.
    visit.player.Tap("TournamentAbout/Close");
    visit.player.Tap("TournamentJoin/Close");

    harness::OpenGameList(visit, 0);
    visit.Shoot("tournament-slots");
    TapAndShoot(visit, "Slots/Play", "tournament-rooms");
    visit.player.Tap("TournamentGamePick/Close");
    TapAndShoot(visit, "PositionTab", "tournament-leaderboard");
    TapAndShoot(visit, "RewardTab", "tournament-rewards");
    visit.player.Tap("TournamentGameList/Close");
    TapAndShoot(visit, "Tournament/History", "tournament-history");
}

void LockedTournaments(Visit& visit) {
    // MakeMe runs inside this expression, so the limit follows whatever level the profile brings.
    visit.server.config.tournamentLevel = visit.server.MakeMe(standin::Profile::Regular).level + 2;
    harness::GoToTournaments(visit);
    visit.Shoot("tournaments-locked");
}

const Tour tournaments{"tournaments", Tournaments};
const Tour lockedTournaments{"tournaments-locked", LockedTournaments};

}  // namespace
}  // namespace orvenda::gallery
