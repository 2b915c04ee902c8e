#pragma once

#include "harness/client.hpp"

/// The player's way through the tournament screens, by real taps. A step that does not come off throws.
namespace orvenda::harness {

/// Signs in and goes to the tournaments' carousel. Arrange the account first.
void GoToTournaments(Client& client);
/// The carousel's card at a place in the server's list.
Node& TournamentCard(int index);
/// Brings that card to the centre by tapping beside it.
void CentreTournament(Client& client, int index);
/// The same, and taps the card.
void TapTournament(Client& client, int index);
/// The same for a joined tournament, and waits until its game list has settled.
void OpenGameList(Client& client, int index);

}  // namespace orvenda::harness
