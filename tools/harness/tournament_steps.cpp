/*
 * Walks through the tournament screens, each step building on the one before: centring a card,
 * tapping it, then waiting for its list. The waits let one movement end before the next tap.
 */
#include "harness/tournament_steps.hpp"

#include "harness/lobby_steps.hpp"
#include "tournaments/scroller_tour.hpp"

namespace orvenda::harness {
namespace {

// Sideways distance of the tap from the middle of the screen.
constexpr float kBesideCentre = 520;
constexpr double kSettleTime = 0.4;

}  // namespace

void GoToTournaments(Client& client) {
    SignIn(client);
    Navigate(client, "ToTournament");
}

Node& TournamentCard(int index) {
    return driver::Player::Find("Tournaments/Strip").Child(index);
}

void CentreTournament(Client& client, int index) {
    // From selected card 1 to index 3 this gives 2, so two taps on the right; a negative number
    // taps on the left, and 0 taps nothing.
    const int steps = index - Scroller_Tour::Instance->SelectedIndex();
    for (int i = 0; i < std::abs(steps); ++i) {
        client.player.TapAt({steps < 0 ? -kBesideCentre : kBesideCentre, 0});
        client.run.Wait(kSettleTime);
    }
}

void TapTournament(Client& client, int index) {
    CentreTournament(client, index);
    client.player.Tap(TournamentCard(index));
}

void OpenGameList(Client& client, int index) {
    TapTournament(client, index);
    client.player.WaitFor("TournamentGameList");
    client.run.Wait(kSettleTime);
}

}  // namespace orvenda::harness
