/*
 * Walks the friends' popup from the offer to buy a ticket, past a wrong password, to a hosted
 * table that fills up and starts to play. The joining friends use the password of the player's own
 * ticket, so the table has to be hosted before they come.
 */
#include "gallery/gallery.hpp"
#include "harness/friends_steps.hpp"
#include "harness/lobby_steps.hpp"

namespace orvenda::gallery {
namespace {

void WalkToAFriendsTable(Visit& visit) {
    // Kept as a reference to the server's player, because the ticket's password is read from it
    // later, after HostTable.
    standin::Player& me = visit.server.MakeMe(standin::Profile::Regular);
    harness::AddTicketHolder(visit, "Dimo", "481516");
    harness::SignIn(visit);
    harness::OpenFriendsPopup(visit);
    visit.Shoot("friends-buy");
    // Differs from the 481516 that Dimo's ticket was given above, so it is refused.
    harness::JoinTable(visit, "123456");
    visit.Shoot("friends-wrong-password");
    visit.player.Tap("FriendsPopup/BuyNow");
    harness::JoinTable(visit, "481516");
    visit.Shoot("friends-ticket");

    harness::HostTable(visit);
    harness::FriendJoins(visit, "Desislava", me.ticket.password);
    harness::FriendJoins(visit, "Yordan", me.ticket.password);
    visit.Shoot("friends-partner-choice");
    visit.player.Tap("RightSeat/Avatar");
    visit.run.Wait(1);
    visit.Shoot("friends-partner-chosen");
    harness::FriendJoins(visit, "Bilyana", me.ticket.password);
    visit.run.Wait(7);
    visit.Shoot("friends-game");
}

const Tour friends{"friends", WalkToAFriendsTable};

}  // namespace
}  // namespace orvenda::gallery
